/*
 * Sets the contract between the program and a messenger: commands are virtual slots, callable
 * directly or through a connection, while incoming data and session events come back as signals.
 */
#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QString>

namespace orvel {

// The QObject interface of the XMPP messengers: JSON signalling messages in
// through send(), out through received().
class MessengerInterface : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

public Q_SLOTS:
    // These three have no default, so a concrete messenger must supply them; the slots after them
    // may be left alone.
    virtual bool initialize(QJsonObject params, bool localConnection = false) = 0;
    virtual bool logout() = 0;
    virtual bool send(QJsonValue message) = 0;
    virtual void setChannel(QString channel);
    virtual void setPin(QString pin);
    virtual bool requestReceiverJid(QString meetingId);
    virtual bool terminate(QString meetingID = QString());
    virtual void setPresenceAttributes(QString versionTag, QString status, QString receiverPlatform,
                                       int attendantsConnected);
    virtual QString getClientIP(QString uid);
    virtual void publishKavoraService();

Q_SIGNALS:
    void received(QJsonValue message);
    void negotiate(QJsonValue message);
    void mediaAction(QJsonValue message);
    void connected();
    void userDisconnected(QString id);
};

} // namespace orvel
