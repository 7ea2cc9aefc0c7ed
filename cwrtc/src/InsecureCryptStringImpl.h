#pragma once

// Hands the proxy password to libwebrtc's proxy code, which wants it as a
// crypt string. Private to the media engine.

#include "rtc_base/crypt_string.h"

#include <QString>

#include <string>
#include <vector>

namespace cwrtc {

class InsecureCryptStringImpl : public rtc::CryptStringImpl
{
public:
    explicit InsecureCryptStringImpl(const QString &password);
    ~InsecureCryptStringImpl() override;

    size_t GetLength() const override;
    // dest must hold GetLength() bytes, plus one when nullterminate is set.
    void CopyTo(char *dest, bool nullterminate) const override;
    std::string UrlEncode() const override;
    // Owned by the caller, as rtc::CryptString expects.
    rtc::CryptStringImpl *Copy() const override;
    void CopyRawTo(std::vector<unsigned char> *dest) const override;

private:
    std::string m_password;
};

} // namespace cwrtc
