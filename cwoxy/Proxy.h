#pragma once

#include <QMap>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QAuthenticator;
class QNetworkAccessManager;
class QNetworkProxy;
class QNetworkReply;
class QNetworkRequest;

namespace cwoxy {

class Configuration;
class PacParserInterface;

// Puts one proxy configuration into force for the whole process and proves it
// with a HEAD request to the test URL (5000 ms limit). Stores nothing and
// undoes nothing: the owner decides what to keep. Main thread only.
class Proxy : public QObject
{
    Q_OBJECT

public:
    enum Result {
        Ok = 0,
        IncompleteParameters = 1,
        InvalidPacURL = 2,
        InvalidPacFile = 3,
        NetworkError = 4,
        ProxyAuthenticationRequired = 5,
    };
    Q_ENUM(Result)

    static constexpr int testTimeoutMs = 5000;

    explicit Proxy(const QString &testUrl, QObject *parent = nullptr);
    ~Proxy() override;

    // Puts the configuration into force and tests it; exactly one
    // proxyConfigured follows (for no proxy and invalid types before this
    // returns). The configuration stays in force when its test fails.
    void configure(const Configuration &configuration);

Q_SIGNALS:
    void proxyConfigured(cwoxy::Proxy::Result result);

public Q_SLOTS:
    void onFinished(QNetworkReply *reply);
    void onProxyAuthenticationRequired(const QNetworkProxy &proxy, QAuthenticator *authenticator);

private:
    enum class Method { Head = 1, Get = 2 };

    void configureManual(const Configuration &configuration);
    void configurePac(const QString &location);
    void installPacFactory();
    void testConnection(Method method, const QNetworkRequest &request);
    void onTestFinished(QNetworkReply *reply);
    void onPacDownloaded(QNetworkReply *reply);

    QNetworkAccessManager *m_access = nullptr;
    QString m_testUrl;
    QString m_user;
    QString m_password;
    bool m_credentialsSupplied = false;
    // Shared with the installed PAC factory, which holds it weakly, so the
    // factory can outlive this object without touching a freed evaluator.
    std::shared_ptr<PacParserInterface> m_evaluator;
    QMap<QString, std::function<void(QNetworkReply *)>> m_handlers;
    bool m_pacFactoryInstalled = false;
};

} // namespace cwoxy
