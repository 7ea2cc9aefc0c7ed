#pragma once

#include <QDateTime>
#include <QXmppIq.h>

namespace xmpp::iq {

// The error form of the device-command family: an "error" record (code, type,
// condition element) that holds the family's "commands" element, inside which
// the subclass writes its own element. The library's stanza error stays
// unset, so it writes no error element of its own.
class LumenorIqError : public QXmppIq
{
public:
    explicit LumenorIqError(const QDateTime &ts);

    int errorCode() const { return m_errorCode; }
    void setErrorCode(int errorCode) { m_errorCode = errorCode; }
    QString errorType() const { return m_errorType; }
    void setErrorType(const QString &errorType) { m_errorType = errorType; }
    QString condition() const { return m_condition; }
    void setCondition(const QString &condition) { m_condition = condition; }
    QDateTime ts() const { return m_ts; }

protected:
    void writeErrorStart(QXmlStreamWriter *writer) const;
    void writeErrorEnd(QXmlStreamWriter *writer) const;

private:
    int m_errorCode = 0;
    QString m_errorType;
    QString m_condition;
    QDateTime m_ts;
};

} // namespace xmpp::iq
