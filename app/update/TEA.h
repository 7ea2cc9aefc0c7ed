#pragma once

#include <QObject>
#include <QString>

namespace orvel {

// The client token of update-service requests: a TEA-style block cipher over
// the text under the build's token key, which proves the request comes from
// this client. The token is a credential: never log it.
class TEA : public QObject
{
    Q_OBJECT

public:
    // key: only its first 16 bytes are used (four little-endian words).
    explicit TEA(QObject *parent = nullptr);
    TEA(const QByteArray &key, QObject *parent = nullptr);

    // Lower-case hexadecimal: the byte count in clear, then each 8-byte block
    // of the UTF-8 text enciphered (16 * blocks + 8 characters).
    Q_INVOKABLE QString encrypt(const QString &data) const;

private:
    quint32 m_key[4] = {};
};

} // namespace orvel
