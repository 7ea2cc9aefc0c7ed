#pragma once

#include <QObject>
#include <QString>

namespace cwrtc {

// The proxy through which peer connections send media, used as a value: the
// application fills one from the user's proxy settings and hands it to
// Proxy::setConfig. Main thread only.
class ProxyConfig : public QObject
{
    Q_OBJECT

public:
    // Values of type(); 3 and 4 are treated as HTTP as well.
    static constexpr int NoProxy = 0;
    static constexpr int HttpProxy = 1;
    static constexpr int Socks5Proxy = 2;
    static constexpr int OtherProxy = 5;

    explicit ProxyConfig(QObject *parent = nullptr);
    // The copy gets the same parent as the original and all its fields.
    ProxyConfig(const ProxyConfig &other);
    // Field by field, in declaration order; each field that differs is stored
    // and its change signal emitted.
    ProxyConfig &operator=(const ProxyConfig &other);

    bool operator==(const ProxyConfig &other) const;
    bool operator!=(const ProxyConfig &other) const;

    int type() const;
    QString ip() const;
    int port() const;
    QString username() const;
    QString password() const;
    QString autoConfigURL() const;
    // Nothing sets the user agent but copying from another configuration.
    QString agent() const;

    void setType(const int &type);
    void setIp(const QString &ip);
    void setPort(int port);
    void setUsername(const QString &username);
    void setPassword(const QString &password);
    void setAutoConfigURL(const QString &autoConfigURL);

Q_SIGNALS:
    void typeChanged();
    void ipChanged();
    void portChanged();
    void usernameChanged();
    void passwordChanged();
    void autoConfigURLChanged();
    void agentChanged();

private:
    void setAgent(const QString &agent);

    int m_type = NoProxy;
    QString m_ip;
    int m_port = 0;
    QString m_username;
    QString m_password;
    QString m_autoConfigURL;
    QString m_agent;
};

} // namespace cwrtc
