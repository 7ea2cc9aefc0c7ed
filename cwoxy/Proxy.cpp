#include "Proxy.h"

#include "Configuration.h"
#include "PACProxyFactory.h"
#include "PacParser.h"
#include "SystemProxyFactory.h"

#include <QAuthenticator>
#include <QDebug>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>
#include <QUrl>

namespace cwoxy {

Proxy::Proxy(const QString &testUrl, QObject *parent)
    : QObject(parent)
    , m_access(new QNetworkAccessManager)
    // Replies are matched by their URL text, which is QUrl's own form.
    , m_testUrl(QUrl(testUrl).toString())
    , m_evaluator(std::make_shared<PacParser>())
{
    qRegisterMetaType<Proxy::Result>("cwoxy::Proxy::Result");
    connect(m_access, &QNetworkAccessManager::proxyAuthenticationRequired, this,
            &Proxy::onProxyAuthenticationRequired);
    connect(m_access, &QNetworkAccessManager::finished, this, &Proxy::onFinished);
    m_handlers.insert(m_testUrl, [this](QNetworkReply *reply) { onTestFinished(reply); });
}

Proxy::~Proxy()
{
    // The installed PAC factory would answer "direct" once the evaluator is
    // gone; take it out so the process does not silently bypass the proxy.
    if (m_pacFactoryInstalled)
        QNetworkProxyFactory::setApplicationProxyFactory(nullptr);
    m_evaluator.reset();
    m_handlers.clear();
    disconnect(m_access, nullptr, this, nullptr);
    m_access->deleteLater();
}

void Proxy::configure(const Configuration &configuration)
{
    m_user = configuration.user();
    m_password = configuration.password();
    m_access->clearAccessCache();

    switch (configuration.type()) {
    case Configuration::NoProxy:
        m_user.clear();
        m_password.clear();
        QNetworkProxyFactory::setApplicationProxyFactory(nullptr);
        m_pacFactoryInstalled = false;
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
        Q_EMIT proxyConfigured(Ok);
        return;
    case Configuration::HttpProxy:
    case Configuration::Socks5:
        configureManual(configuration);
        return;
    case Configuration::ProxyAutoConfiguration:
        configurePac(configuration.pacUrl());
        return;
    case Configuration::SystemProxy:
        QNetworkProxyFactory::setUseSystemConfiguration(true);
        QNetworkProxyFactory::setApplicationProxyFactory(new SystemProxyFactory(m_testUrl));
        m_pacFactoryInstalled = false;
        testConnection(Method::Head, QNetworkRequest(QUrl(m_testUrl)));
        return;
    case Configuration::UnknownProxy:
        break;
    }
    Q_EMIT proxyConfigured(IncompleteParameters);
}

void Proxy::configureManual(const Configuration &configuration)
{
    const QString scheme = configuration.schemeName();
    QUrl url(configuration.host(), QUrl::TolerantMode);
    // A bare host name or address parses as a path: read it again as a host.
    if (url.isValid() && url.host().isEmpty() && url.scheme().isEmpty())
        url = QUrl(scheme + QStringLiteral("://") + configuration.host(), QUrl::TolerantMode);

    if (url.host(QUrl::FullyDecoded).isEmpty() || url.scheme() != scheme || configuration.port().isEmpty()) {
        Q_EMIT proxyConfigured(IncompleteParameters);
        return;
    }

    const auto type =
        configuration.type() == Configuration::HttpProxy ? QNetworkProxy::HttpProxy : QNetworkProxy::Socks5Proxy;
    QNetworkProxyFactory::setApplicationProxyFactory(nullptr);
    m_pacFactoryInstalled = false;
    QNetworkProxy::setApplicationProxy(QNetworkProxy(type, url.host(QUrl::FullyDecoded),
                                                     quint16(configuration.port().toInt(nullptr, 10)),
                                                     configuration.user(), configuration.password()));
    testConnection(Method::Head, QNetworkRequest(QUrl(m_testUrl)));
}

void Proxy::configurePac(const QString &location)
{
    if (location.isEmpty() || !m_evaluator) {
        Q_EMIT proxyConfigured(InvalidPacFile);
        return;
    }

    QUrl url(location, QUrl::TolerantMode);
    // A local file is an absolute path, a "file:" URL, or a path that begins
    // with a drive letter ("C:/proxy.pac" parses with the letter as its scheme).
    const bool absolutePath = location.startsWith(QLatin1Char('/')) && !location.startsWith(QStringLiteral("//"));
    const bool localFile = absolutePath || url.scheme().size() == 1 || url.isLocalFile();
    if (localFile) {
        const QString path = url.isLocalFile() ? url.toLocalFile() : location;
        if (!m_evaluator->parsePacFile(path.toStdString())) {
            Q_EMIT proxyConfigured(InvalidPacFile);
            return;
        }
        installPacFactory();
        testConnection(Method::Head, QNetworkRequest(QUrl(m_testUrl)));
        return;
    }

    if (url.scheme().isEmpty())
        url = QUrl(QStringLiteral("http://") + location, QUrl::TolerantMode);
    m_handlers.insert(url.toString(), [this](QNetworkReply *reply) { onPacDownloaded(reply); });
    // Fetched through whatever proxy settings are in force now.
    testConnection(Method::Get, QNetworkRequest(url));
}

void Proxy::installPacFactory()
{
    QNetworkProxyFactory::setApplicationProxyFactory(new PACProxyFactory(m_evaluator, m_testUrl));
    m_pacFactoryInstalled = true;
}

void Proxy::testConnection(Method method, const QNetworkRequest &request)
{
    m_credentialsSupplied = false;
    if (!m_access) {
        Q_EMIT proxyConfigured(NetworkError);
        return;
    }

    QNetworkReply *reply = nullptr;
    if (method == Method::Head)
        reply = m_access->head(request);
    else if (method == Method::Get)
        reply = m_access->get(request);
    if (!reply) {
        onFinished(nullptr);
        return;
    }

    // Each request has its own guard, ended by its own reply: another
    // request finishing must not abort a test that is still running.
    auto *timer = new QTimer(this);
    timer->setSingleShot(true);
    // A coarse timer may fire up to 5% early; the limit is a promise to the user.
    timer->setTimerType(Qt::PreciseTimer);
    const QPointer<QNetworkReply> guarded(reply);
    connect(reply, &QNetworkReply::finished, timer, [timer] {
        timer->stop();
        timer->deleteLater();
    });
    connect(timer, &QTimer::timeout, timer, [timer, guarded] {
        timer->deleteLater();
        if (guarded && !guarded->isFinished())
            guarded->abort();
    });
    timer->start(testTimeoutMs);
}

void Proxy::onFinished(QNetworkReply *reply)
{
    if (!reply) {
        Q_EMIT proxyConfigured(NetworkError);
        return;
    }
    const auto handler = m_handlers.constFind(reply->url().toString());
    if (handler == m_handlers.constEnd()) {
        reply->deleteLater();
        return;
    }
    // A copy: the handler may register further handlers.
    const std::function<void(QNetworkReply *)> handle = handler.value();
    handle(reply);
}

void Proxy::onProxyAuthenticationRequired(const QNetworkProxy &proxy, QAuthenticator *authenticator)
{
    Q_UNUSED(proxy)
    if (!authenticator)
        return;
    // Answered once per test: a second request means the credentials were
    // refused, and leaving it unanswered ends the test with error 105.
    if (m_user.isEmpty() || m_password.isEmpty() || m_credentialsSupplied)
        return;
    authenticator->setUser(m_user);
    authenticator->setPassword(m_password);
    m_credentialsSupplied = true;
}

void Proxy::onTestFinished(QNetworkReply *reply)
{
    switch (reply->error()) {
    case QNetworkReply::NoError:
        Q_EMIT proxyConfigured(Ok);
        break;
    case QNetworkReply::ProxyAuthenticationRequiredError:
        Q_EMIT proxyConfigured(ProxyAuthenticationRequired);
        break;
    default:
        qDebug().noquote() << Q_FUNC_INFO << "test request failed:" << reply->errorString();
        Q_EMIT proxyConfigured(NetworkError);
        break;
    }
    reply->deleteLater();
}

void Proxy::onPacDownloaded(QNetworkReply *reply)
{
    if (reply->error() != QNetworkReply::NoError) {
        Q_EMIT proxyConfigured(reply->error() == QNetworkReply::ProxyAuthenticationRequiredError
                                   ? ProxyAuthenticationRequired
                                   : InvalidPacURL);
        reply->deleteLater();
        return;
    }
    const QString script = QString::fromUtf8(reply->readAll());
    if (m_evaluator && m_evaluator->parsePacString(script.toStdString())) {
        installPacFactory();
        testConnection(Method::Head, QNetworkRequest(QUrl(m_testUrl)));
    } else {
        Q_EMIT proxyConfigured(InvalidPacFile);
    }
    reply->deleteLater();
}

} // namespace cwoxy
