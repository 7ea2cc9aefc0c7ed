#pragma once

// A finished network reply with a given HTTP status and body, handed to a
// reader's reply slot as the network layer hands over a real one.
#include <QNetworkReply>
#include <QNetworkRequest>

#include <cstring>

namespace CastwellFuzz {

class FakeReply : public QNetworkReply
{
public:
    // status 0: no answer came (the service could not be reached).
    FakeReply(int status, const QByteArray &body) : m_body(body)
    {
        if (status != 0)
            setAttribute(QNetworkRequest::HttpStatusCodeAttribute, status);
        else
            setError(QNetworkReply::ConnectionRefusedError, QStringLiteral("Connection refused"));
        open(QIODevice::ReadOnly);
        setFinished(true);
    }

    void abort() override {}
    qint64 bytesAvailable() const override { return m_body.size() - m_offset + QIODevice::bytesAvailable(); }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 count = qMin(maxSize, qint64(m_body.size()) - m_offset);
        if (count <= 0)
            return m_offset >= m_body.size() ? -1 : 0;
        std::memcpy(data, m_body.constData() + m_offset, size_t(count));
        m_offset += count;
        return count;
    }

private:
    QByteArray m_body;
    qint64 m_offset = 0;
};

// An input cut into an HTTP status (its first two bytes, big-endian, taken
// modulo 600) and the body (the rest).
struct Answer
{
    int status = 0;
    QByteArray body;
};

inline Answer answerOf(const uint8_t *data, size_t size)
{
    Answer answer;
    if (size >= 2) {
        answer.status = ((int(data[0]) << 8) | int(data[1])) % 600;
        answer.body = QByteArray(reinterpret_cast<const char *>(data + 2), int(size - 2));
    }
    return answer;
}

} // namespace CastwellFuzz
