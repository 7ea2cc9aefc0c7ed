#pragma once

#include <QObject>
#include <QString>

namespace cwoxy {

// One proxy configuration as the user chose it. Used as a plain record: built
// with a constructor, changed through setters (which emit nothing), compared
// with operator==, never copied.
class Configuration : public QObject
{
    Q_OBJECT

public:
    // The numbers are shared with the user setting "proxy-type" and the
    // application's proxy settings object; they travel as plain integers.
    enum ProxyType {
        NoProxy = 0,
        HttpProxy = 1,
        Socks5 = 2,
        ProxyAutoConfiguration = 3,
        SystemProxy = 4,
        UnknownProxy = 5,
    };
    Q_ENUM(ProxyType)

    explicit Configuration(QObject *parent = nullptr);
    Configuration(const ProxyType &type, const QString &host, const QString &port, const QString &user,
                  const QString &password, const QString &pacUrl, QObject *parent = nullptr);

    // Any integer is kept as given; values outside the enumeration count as unknown.
    ProxyType type() const;
    QString host() const;
    // As typed; converted with a base-10 toInt where a number is needed.
    QString port() const;
    QString user() const;
    QString password() const;
    // A URL, a bare host and path, or a local file.
    QString pacUrl() const;

    void setType(const ProxyType &type);
    void setHost(const QString &host);
    void setPort(const QString &port);
    void setUser(const QString &user);
    void setPassword(const QString &password);
    void setPacUrl(const QString &pacUrl);

    // Type and the five texts, compared exactly.
    bool operator==(const Configuration &other) const;
    bool operator!=(const Configuration &other) const;

    // The URL scheme of this type: "http", "socks5", "" for none; for PAC and
    // system settings the scheme of the Qt application proxy now in force.
    QString schemeName() const;

private:
    int m_type = UnknownProxy;
    QString m_host;
    QString m_port;
    QString m_user;
    QString m_password;
    QString m_pacUrl;
};

} // namespace cwoxy
