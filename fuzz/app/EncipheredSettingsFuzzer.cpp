// Feeds arbitrary text, as an enciphered value (the configuration file, the
// settings lock's PIN), to the decipherer under a fixed key. Beyond not
// failing it checks that what it deciphers enciphers and deciphers back to
// itself, and that the input's own text, enciphered and deciphered, comes
// back up to its first NUL character.
#include "FuzzCheck.h"

#include "Cipher.h"

using CastwellFuzz::require;

namespace {

const QString key = QStringLiteral("-----BEGIN PUBLIC KEY-----fuzz-----END PUBLIC KEY-----");

QString roundTrip(const QString &plain)
{
    return Cipher().decryptWithKey(Cipher().encryptWithKey(plain, key), key);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    const QString text = QString::fromLatin1(bytes);
    const QString plain = Cipher().decryptWithKey(text, key);
    if (!plain.isEmpty())
        require(roundTrip(plain) == plain, "a deciphered text enciphers back to itself");

    const QString own = QString::fromUtf8(bytes);
    const int nul = own.indexOf(QChar(0));
    require(roundTrip(own) == (nul < 0 ? own : own.left(nul)), "a text comes back up to its first NUL");
    return 0;
}
