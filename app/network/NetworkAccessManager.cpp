#include "NetworkAccessManager.h"

#include "SettingsManager.h"

#include <QAuthenticator>
#include <QMetaEnum>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QTimer>
#include <QtDebug>

namespace orvel {

NetworkAccessManager::NetworkAccessManager(QObject *parent)
    : QObject(parent)
    , m_networkAccess(new QNetworkAccessManager())
{
    m_networkAccess->clearAccessCache();
    _makeConnections();
}

NetworkAccessManager::~NetworkAccessManager()
{
    _unmakeConnections();
    {
        QMutexLocker locker(&m_handlersMutex);
        m_replyHandlers.clear();
    }
    for (QTimer *timer : qAsConst(m_replyTimers)) {
        if (timer->isActive()) {
            timer->stop();
            timer->deleteLater();
        }
    }
    m_replyTimers.clear();
    // Deletes the replies it still holds; their handlers are not called.
    delete m_networkAccess;
    m_networkAccess = nullptr;
}

void NetworkAccessManager::_makeConnections()
{
    connect(m_networkAccess, &QNetworkAccessManager::finished, this, &NetworkAccessManager::onFinished);
    connect(m_networkAccess, &QNetworkAccessManager::proxyAuthenticationRequired, this,
            &NetworkAccessManager::onProxyAuthenticationRequired);
    connect(m_networkAccess, &QNetworkAccessManager::sslErrors, this, &NetworkAccessManager::onSslErrors);
}

void NetworkAccessManager::_unmakeConnections()
{
    if (!m_networkAccess) {
        qWarning() << Q_FUNC_INFO << "m_qNetworkAccessManager is NULL";
        return;
    }
    disconnect(m_networkAccess, nullptr, this, nullptr);
}

void NetworkAccessManager::addReplyHandler(const QString &url, ReplyHandler handler)
{
    QMutexLocker locker(&m_handlersMutex);
    m_replyHandlers.insert(url, std::move(handler));
}

QNetworkReply *NetworkAccessManager::get(const QNetworkRequest &request, const int &timeoutMs)
{
    if (!m_networkAccess) {
        qWarning() << Q_FUNC_INFO << "m_qNetworkAccessManager is NULL";
        return nullptr;
    }
    ensureNetworkAccessible();
    QNetworkReply *reply = m_networkAccess->get(request);
    startReplyTimer(reply, timeoutMs);
    return reply;
}

QNetworkReply *NetworkAccessManager::post(const QNetworkRequest &request, const QByteArray &body, const int &timeoutMs)
{
    if (!m_networkAccess) {
        qWarning() << Q_FUNC_INFO << "m_qNetworkAccessManager is NULL";
        return nullptr;
    }
    ensureNetworkAccessible();
    QNetworkReply *reply = m_networkAccess->post(request, body);
    startReplyTimer(reply, timeoutMs);
    return reply;
}

// A network-accessibility state left behind by a vanished connection would
// refuse every request; the requests themselves tell whether the network works.
void NetworkAccessManager::ensureNetworkAccessible()
{
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    if (m_networkAccess->networkAccessible() == QNetworkAccessManager::NotAccessible)
        m_networkAccess->setNetworkAccessible(QNetworkAccessManager::Accessible);
    QT_WARNING_POP
}

void NetworkAccessManager::startReplyTimer(QNetworkReply *reply, int timeoutMs)
{
    if (!reply)
        return;
    {
        QMutexLocker locker(&m_runningRepliesMutex);
        m_runningReplies.append(reply);
    }
    if (timeoutMs <= 0)
        return;
    auto *timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->setInterval(timeoutMs);
    connect(timer, &QTimer::timeout, timer, &QObject::deleteLater);
    connect(timer, &QTimer::timeout, reply, [reply] {
        if (!reply->isFinished())
            reply->abort();
    });
    timer->start();
    m_replyTimers.insert(reply, timer);
}

void NetworkAccessManager::abortRunningReplies()
{
    QVector<QNetworkReply *> running;
    {
        QMutexLocker locker(&m_runningRepliesMutex);
        running = m_runningReplies;
    }
    for (QNetworkReply *reply : qAsConst(running)) {
        if (reply && reply->isRunning() && !reply->isFinished())
            reply->abort();
    }
}

void NetworkAccessManager::onFinished(QNetworkReply *reply)
{
    if (!reply) {
        qWarning() << Q_FUNC_INFO << "QNetworkReply is NULL";
        return;
    }
    bool othersRunning = false;
    {
        QMutexLocker locker(&m_runningRepliesMutex);
        m_runningReplies.removeAll(reply);
        othersRunning = !m_runningReplies.isEmpty();
    }
    if (QTimer *timer = m_replyTimers.take(reply)) {
        if (timer->isActive()) {
            timer->stop();
            timer->deleteLater();
        }
    }
    if (reply->error() != QNetworkReply::NoError) {
        qWarning() << Q_FUNC_INFO << QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply->error())
                   << ":" << reply->errorString();
        m_accessCacheStale = true;
    } else {
        // The request got through: whatever was supplied to the proxy worked.
        m_credentialsSupplied = false;
    }
    // Clearing the access cache tears down the connections (and Qt's HTTP
    // thread) under any request still running, which then hangs until its
    // time-out; so the reset waits for the last running request.
    if (m_accessCacheStale && !othersRunning) {
        m_networkAccess->clearAccessCache();
        m_accessCacheStale = false;
    }

    ReplyHandler handler;
    {
        QMutexLocker locker(&m_handlersMutex);
        const auto found = m_replyHandlers.constFind(reply->url().toString());
        if (found == m_replyHandlers.constEnd()) {
            locker.unlock();
            reply->deleteLater();
            return;
        }
        handler = found.value();
    }
    // Called without the lock: the handler may register handlers and send requests.
    handler(reply);
}

void NetworkAccessManager::onProxyAuthenticationRequired(const QNetworkProxy &proxy, QAuthenticator *authenticator)
{
    Q_UNUSED(proxy)
    if (!authenticator) {
        qWarning() << Q_FUNC_INFO << "QAuthenticator is NULL";
        return;
    }
    // The proxy settings are written to the user settings store; read them from there.
    SettingsManager *settings = SettingsManager::instance();
    const QString user = settings->proxyUser();
    const QString password = settings->proxyPassword();
    if (user.isEmpty() || password.isEmpty()) {
        qWarning() << Q_FUNC_INFO << "Proxy authentication info is not set up.";
        return;
    }
    if (m_credentialsSupplied && user == m_suppliedUser && password == m_suppliedPassword) {
        // The proxy refused these very credentials; leaving the authenticator
        // untouched ends the request with ProxyAuthenticationRequiredError.
        qWarning() << Q_FUNC_INFO << "Incorrect user or password.";
        return;
    }
    authenticator->setUser(user);
    authenticator->setPassword(password);
    m_credentialsSupplied = true;
    m_suppliedUser = user;
    m_suppliedPassword = password;
}

void NetworkAccessManager::onSslErrors(QNetworkReply *reply, const QList<QSslError> &errors)
{
    if (!reply) {
        qWarning() << Q_FUNC_INFO << "QNetworkReply is NULL";
        return;
    }
    // Logged, never ignored: the request fails and its handler sees the error.
    for (const QSslError &error : errors)
        qWarning() << Q_FUNC_INFO << "error" << error.errorString();
}

} // namespace orvel
