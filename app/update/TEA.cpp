/*
 * Enciphers text into a hexadecimal token. The constructor turns the key into four words, and
 * encrypt pads the text, mixes each block with them and writes the result as hex.
 */
#include "TEA.h"

#include "UpdateSecrets.h"

#include <QtEndian>

#include <vector>

namespace orvel {

namespace {

constexpr quint32 delta = 2654435769u;
constexpr int cycles = 32;

} // namespace

TEA::TEA(QObject *parent) : TEA(QByteArray(castwell::secrets::kUpdateTokenKey), parent) {}

TEA::TEA(const QByteArray &key, QObject *parent) : QObject(parent)
{
    QByteArray bytes = key.left(16);
    // A shorter key is filled with zero bytes, so the four reads below stay in bounds.
    bytes.append(QByteArray(16 - bytes.size(), '\0'));
    for (int i = 0; i < 4; ++i)
        m_key[i] = qFromLittleEndian<quint32>(bytes.constData() + 4 * i);
}

QString TEA::encrypt(const QString &data) const
{
    const QByteArray text = data.toUtf8();
    // Rounds up: 9 bytes make 2 blocks, 5 words and 40 hex digits; empty text makes just the count
    // word.
    const int blocks = (text.size() + 7) / 8;
    QByteArray padded = text;
    padded.append(QByteArray(blocks * 8 - text.size(), '\0'));

    std::vector<quint32> words(size_t(2 * blocks + 1));
    words[0] = quint32(text.size());
    for (int i = 0; i < 2 * blocks; ++i)
        words[size_t(i + 1)] = qFromBigEndian<quint32>(padded.constData() + 4 * i);

    for (int block = 0; block < blocks; ++block) {
        quint32 &y = words[size_t(2 * block + 1)];
        quint32 &z = words[size_t(2 * block + 2)];
        quint32 sum = 0;
        for (int cycle = 0; cycle < cycles; ++cycle) {
            sum += delta;
            // The order of additions and XORs differs from standard TEA, so a stock routine would
            // give other tokens.
            y += (((z << 4) + m_key[0]) ^ z) + m_key[1] + ((z >> 5) ^ sum);
            z += (((y << 4) + m_key[2]) ^ y) + m_key[3] + ((y >> 5) ^ sum);
        }
    }

    QByteArray output(int(words.size() * 4), Qt::Uninitialized);
    for (size_t i = 0; i < words.size(); ++i)
        qToBigEndian(words[i], output.data() + 4 * i);
    return QString::fromLatin1(output.toHex());
}

} // namespace orvel
