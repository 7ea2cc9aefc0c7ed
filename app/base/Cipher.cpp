/*
 * Enciphers text with AES-256-CBC into a printable form, reverses that, and computes a keyed SHA-1
 * digest. Each object draws one random initialisation vector when created and puts it in front of
 * what it enciphers, so deciphering needs only the text and the key. Both directions derive the
 * key and run the cipher through the same helpers. Failures come back as an empty string, which
 * callers cannot tell from an empty plain text.
 */
#include "Cipher.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QTextCodec>
#include <QtDebug>

#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <cstdio>
#include <memory>

// The only file that speaks to OpenSSL; everything it hands out is a Qt type.

namespace {

constexpr int hmacBlockSize = 64;

const EVP_CIPHER *aes256Cbc()
{
    return EVP_aes_256_cbc();
}

// AES-256 needs exactly 32 bytes, and SHA-256 yields that from key text of any length. The text is
// used as it stands, so even a changed line break gives a different key.
QByteArray keyFromText(const QString &keyText)
{
    const QByteArray bytes = keyText.toUtf8();
    QByteArray key(SHA256_DIGEST_LENGTH, '\0');
    SHA256(reinterpret_cast<const unsigned char *>(bytes.constData()), size_t(bytes.size()),
           reinterpret_cast<unsigned char *>(key.data()));
    return key;
}

// Frees the context on every way out of runCipher, including the early failures.
struct ContextDeleter
{
    void operator()(EVP_CIPHER_CTX *context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter>;

// Printing also empties the library's error queue, so old entries do not show up with a later
// failure.
void reportLibraryFailure()
{
    ERR_print_errors_fp(stderr);
}

// Runs one AES-256-CBC pass; returns false (with the library's errors printed)
// when any step fails, including the padding check when deciphering.
bool runCipher(bool encrypt, const QByteArray &key, const QByteArray &iv, const QByteArray &input, QByteArray &output)
{
    CipherContext context(EVP_CIPHER_CTX_new());
    if (!context) {
        reportLibraryFailure();
        return false;
    }
    const auto *keyBytes = reinterpret_cast<const unsigned char *>(key.constData());
    const auto *ivBytes = reinterpret_cast<const unsigned char *>(iv.constData());
    const int initialised = encrypt ? EVP_EncryptInit_ex(context.get(), aes256Cbc(), nullptr, keyBytes, ivBytes)
                                    : EVP_DecryptInit_ex(context.get(), aes256Cbc(), nullptr, keyBytes, ivBytes);
    if (initialised != 1) {
        reportLibraryFailure();
        return false;
    }
    // Padding adds between 1 and 16 bytes, so one extra block is enough. 20 bytes of input get a
    // 36-byte buffer and produce 32 bytes: 16 from the update and 16 from the final step. The
    // pointer below is taken after this resize because resizing may move the data.
    output.resize(input.size() + EVP_CIPHER_block_size(aes256Cbc()));
    auto *out = reinterpret_cast<unsigned char *>(output.data());
    const auto *in = reinterpret_cast<const unsigned char *>(input.constData());
    int written = 0;
    const int updated = encrypt ? EVP_EncryptUpdate(context.get(), out, &written, in, input.size())
                                : EVP_DecryptUpdate(context.get(), out, &written, in, input.size());
    if (updated != 1) {
        reportLibraryFailure();
        return false;
    }
    int finalWritten = 0;
    const int finished = encrypt ? EVP_EncryptFinal_ex(context.get(), out + written, &finalWritten)
                                 : EVP_DecryptFinal_ex(context.get(), out + written, &finalWritten);
    if (finished != 1) {
        reportLibraryFailure();
        return false;
    }
    // Cuts the buffer to what was really produced; the rest is unused space.
    output.resize(written + finalWritten);
    return true;
}

// A wrong key passes the padding check about once in 256 tries and leaves
// random bytes; those are almost never UTF-8, so they count as a failure
// rather than reaching the caller as a plausible value.
QString textIfUtf8(const QByteArray &bytes)
{
    QTextCodec::ConverterState state;
    const QString text = QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
    return state.invalidChars == 0 && state.remainingChars == 0 ? text : QString();
}

} // namespace

Cipher::Cipher()
{
    OPENSSL_init_crypto(0, nullptr);
    // Drawn once per object, so everything one object enciphers shares it. The configuration
    // writer creates a new Cipher for each save and so gets a fresh vector each time.
    m_initialisationVector = QByteArray(EVP_CIPHER_iv_length(aes256Cbc()), '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char *>(m_initialisationVector.data()), m_initialisationVector.size()) != 1) {
        // Never encipher under a predictable vector: encryptWithKey refuses instead.
        reportLibraryFailure();
        m_initialisationVector.clear();
    }
}

QString Cipher::encryptWithKey(const QString &plainText, const QString &keyText) const
{
    if (m_initialisationVector.isEmpty())
        return QString();
    QByteArray cipherText;
    if (!runCipher(true, keyFromText(keyText), m_initialisationVector, plainText.toUtf8(), cipherText))
        return QString();
    // The result is two Base64 pieces with one space between them. Base64 contains no spaces, so
    // decryptWithKey can split there.
    return QString::fromLatin1(m_initialisationVector.toBase64()) + QLatin1Char(' ')
        + QString::fromLatin1(cipherText.toBase64());
}

QString Cipher::decryptWithKey(const QString &cipherText, const QString &keyText) const
{
    static const QRegularExpression blank(QStringLiteral("[ ]"));
    const QStringList pieces = cipherText.split(blank, Qt::SkipEmptyParts);
    if (pieces.size() != 2)
        return QString();
    const QByteArray iv = QByteArray::fromBase64(pieces.at(0).toLatin1());
    // OpenSSL reads a full vector from the pointer without knowing its length, so a shorter one
    // would make it read past the end.
    if (iv.size() != EVP_CIPHER_iv_length(aes256Cbc()))
        return QString();
    const QByteArray encrypted = QByteArray::fromBase64(pieces.at(1).toLatin1());
    QByteArray plain;
    if (!runCipher(false, keyFromText(keyText), iv, encrypted, plain))
        return QString();
    // The text ends at the first NUL byte: "ab", NUL, "cd" gives "ab". The cut comes before the
    // UTF-8 check, so later bytes do not count there.
    const int nul = plain.indexOf('\0');
    if (nul >= 0)
        plain.truncate(nul);
    return textIfUtf8(plain);
}

// Follows the HMAC construction: hash the inner pad with the message, then the outer pad with that
// digest. The 20-byte result is returned as 28 Base64 characters.
QString Cipher::hmacSha1WithKey(const QString &message, const QString &keyText) const
{
    QByteArray key = keyText.size() > hmacBlockSize
        ? QCryptographicHash::hash(keyText.toUtf8(), QCryptographicHash::Sha1)
        : keyText.toLatin1();
    // Fills the key up to one full SHA-1 block; a hashed key has 20 bytes and gets 44 zero bytes.
    key = key.leftJustified(hmacBlockSize, '\0', true);
    QByteArray innerPad(hmacBlockSize, '\0');
    QByteArray outerPad(hmacBlockSize, '\0');
    for (int i = 0; i < hmacBlockSize; ++i) {
        // A key byte 0x6B gives 0x5D here and 0x37 in the outer pad; the zero filling gives 0x36
        // and 0x5C.
        innerPad[i] = char(key.at(i) ^ 0x36);
        outerPad[i] = char(key.at(i) ^ 0x5C);
    }
    const QByteArray inner = QCryptographicHash::hash(innerPad + message.toUtf8(), QCryptographicHash::Sha1);
    return QString::fromLatin1(QCryptographicHash::hash(outerPad + inner, QCryptographicHash::Sha1).toBase64());
}
