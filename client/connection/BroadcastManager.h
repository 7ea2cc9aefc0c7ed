#pragma once

#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QUrl>

class QNetworkReply;

namespace orvel {

// Asks the streaming service whether a session id is being broadcast, and
// opens the broadcast page of the last id that was. Any successful answer
// counts as a live broadcast; the body is not read. Qt main thread only.
class BroadcastManager : public QObject
{
    Q_OBJECT

public:
    // The streaming service at its built-in address (a build setting).
    explicit BroadcastManager(QObject *parent = nullptr);
    // At another address (the tests' loopback fixture).
    explicit BroadcastManager(const QUrl &serviceBaseUrl, QObject *parent = nullptr);
    ~BroadcastManager() override;

    // Where the next checks go (the tests' loopback fixture).
    void setServiceBaseUrl(const QUrl &serviceBaseUrl);

    void checkBroadcast(const QString &meetingId);
    void startBroadcast();

    // The id of the last check that succeeded; empty before.
    QString meetingId() const { return m_meetingId; }
    // The page startBroadcast opens: by brand and release channel, followed
    // by meetingId.
    QUrl broadcastPageUrl() const;
    // "zorvik" for that brand, "vanilla" for every other.
    QString brand() const { return m_brand; }

    static QString brandFor(const QString &branding);
    static QString broadcastPageBase(const QString &brand, const QString &releaseChannel);

Q_SIGNALS:
    void broadcastChecked(bool available);

private:
    void onCheckFinished(QNetworkReply *reply, const QString &meetingId);

    QNetworkAccessManager m_network;
    QString m_meetingId;
    QUrl m_serviceBaseUrl;
    QString m_releaseChannel;
    QString m_brand;
};

} // namespace orvel
