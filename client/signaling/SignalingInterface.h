#pragma once

#include "SenderTable.h"

#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace orvel {

// The base of every signalling object of the meeting layer. The messenger
// hands every incoming message to every signalling object; each one calls
// the handler it registered for the message's "subject" and ignores the
// rest, without a log line. A message whose sender may not send it (see
// client::SenderTable) reaches no handler and is logged once. Qt main thread only; handlers run synchronously
// inside the messenger's emission.
class SignalingInterface : public QObject
{
    Q_OBJECT

public:
    explicit SignalingInterface(QObject *parent = nullptr);
    ~SignalingInterface() override;

    // Hands one whole message to the transport; false when nothing took it.
    virtual bool send(const QJsonObject &message) = 0;
    // Fills the handler table; called once by each concrete constructor.
    virtual void registerHandlers() = 0;

    // The checks this object's dispatcher asks instead of the process's
    // meeting (client::SenderTable::setMeetingChecks).
    void setSenderChecks(client::SenderTable::Checks checks);
    // Whether the message's sender may send it, by the checks in force.
    bool senderAccepted(const QJsonObject &message) const;
    // The subjects this object has handlers for.
    QStringList handledSubjects() const;

public Q_SLOTS:
    // The dispatcher: a value that is not an object, or a subject without a
    // handler, reaches nothing.
    void onMessageReceived(const QJsonValue &message);

protected:
    using Handler = std::function<void(const QJsonObject &message)>;

    // Registering a subject again replaces its handler.
    void registerHandler(const QString &subject, Handler handler);
    template <typename Owner>
    void registerHandler(const QString &subject, void (Owner::*handler)(const QJsonObject &))
    {
        Owner *owner = static_cast<Owner *>(this);
        registerHandler(subject, [owner, handler](const QJsonObject &message) { (owner->*handler)(message); });
    }

private:
    QHash<QString, Handler> m_handlers;
    std::optional<client::SenderTable::Checks> m_senderChecks;
};

} // namespace orvel
