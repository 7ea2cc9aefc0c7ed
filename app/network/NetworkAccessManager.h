#pragma once

#include <QMap>
#include <QMutex>
#include <QNetworkRequest>
#include <QObject>
#include <QSslError>
#include <QString>
#include <QVector>

#include <functional>

class QAuthenticator;
class QNetworkAccessManager;
class QNetworkProxy;
class QNetworkReply;
class QTimer;

namespace orvel {

// The HTTP client of one REST client object (its owner, which gets it from
// NetworkAccessManagerRegistry). The owner registers one reply handler per
// request URL text (QUrl::toString() of the URL it requests), then sends GET or
// POST requests with a time-out in milliseconds (0 or less: none). Every
// finished reply, also a failed or timed-out one (OperationCanceledError), goes
// to the handler for its URL, which owns it from then on and calls
// deleteLater() on it; a reply without a handler is deleted here.
// Proxy challenges are answered with the user's stored proxy credentials.
// Qt main thread only.
class NetworkAccessManager : public QObject
{
    Q_OBJECT

public:
    using ReplyHandler = std::function<void(QNetworkReply *)>;

    explicit NetworkAccessManager(QObject *parent = nullptr);
    ~NetworkAccessManager() override;

    // Replaces any handler registered before for the same URL text.
    void addReplyHandler(const QString &url, ReplyHandler handler);

    // Null when the request cannot be sent.
    QNetworkReply *get(const QNetworkRequest &request, const int &timeoutMs);
    QNetworkReply *post(const QNetworkRequest &request, const QByteArray &body, const int &timeoutMs);

    void abortRunningReplies();

private Q_SLOTS:
    void onFinished(QNetworkReply *reply);
    void onProxyAuthenticationRequired(const QNetworkProxy &proxy, QAuthenticator *authenticator);
    void onSslErrors(QNetworkReply *reply, const QList<QSslError> &errors);

private:
    void ensureNetworkAccessible();
    void startReplyTimer(QNetworkReply *reply, int timeoutMs);
    void _makeConnections();
    void _unmakeConnections();

    QNetworkAccessManager *m_networkAccess = nullptr;
    QMap<QNetworkReply *, QTimer *> m_replyTimers;
    QMap<QString, ReplyHandler> m_replyHandlers;
    QMutex m_handlersMutex;
    // The proxy credentials given to the proxy and not yet confirmed by a
    // reply that got through; offering them again would only repeat a refusal.
    bool m_credentialsSupplied = false;
    // A reply failed: drop the cached connections once no request is using them.
    bool m_accessCacheStale = false;
    QString m_suppliedUser;
    QString m_suppliedPassword;
    QVector<QNetworkReply *> m_runningReplies;
    QMutex m_runningRepliesMutex;
};

} // namespace orvel
