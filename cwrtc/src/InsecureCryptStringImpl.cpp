/*
 * Holds the password as UTF-8 bytes, so lengths count bytes and not characters: "é" gives a
 * GetLength() of 2.
 */
#include "InsecureCryptStringImpl.h"

#include <cstring>

namespace cwrtc {

InsecureCryptStringImpl::InsecureCryptStringImpl(const QString &password)
    : m_password(password.toStdString())
{
}

InsecureCryptStringImpl::~InsecureCryptStringImpl() = default;

size_t InsecureCryptStringImpl::GetLength() const
{
    return m_password.size();
}

void InsecureCryptStringImpl::CopyTo(char *dest, bool nullterminate) const
{
    std::memcpy(dest, m_password.data(), m_password.size());
    if (nullterminate)
        dest[m_password.size()] = '\0';
}

std::string InsecureCryptStringImpl::UrlEncode() const
{
    return m_password;
}

// Goes back through QString because the constructor takes one; the new object has its own string
// and does not depend on this one.
rtc::CryptStringImpl *InsecureCryptStringImpl::Copy() const
{
    return new InsecureCryptStringImpl(QString::fromStdString(m_password));
}

void InsecureCryptStringImpl::CopyRawTo(std::vector<unsigned char> *dest) const
{
    dest->assign(m_password.begin(), m_password.end());
}

} // namespace cwrtc
