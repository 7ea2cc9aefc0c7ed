#pragma once

#include <QList>
#include <QObject>
#include <QString>

namespace networkstate {

class ObserverInterface;

// Whether the computer is on a network (online), whether one of its networks
// reaches the internet over IPv4 (internet), whether it is joined to the
// receiver's access point (never on this platform), and the names of the
// connected networks. The first report arrives during construction, so a
// creator reads the properties for the starting state. Main thread.
class Monitor : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool online READ online NOTIFY onlineChanged)
    Q_PROPERTY(bool internet READ internet NOTIFY internetChanged)
    Q_PROPERTY(bool accessPoint READ accessPoint NOTIFY accessPointChanged)
    Q_PROPERTY(QList<QString> networks READ networks NOTIFY networksChanged)

public:
    Monitor(const QString &internetCheckUrl, int checkIntervalMs, const QString &accessPointCheckUrl,
            QObject *parent = nullptr);
    ~Monitor() override;

    bool online() const;
    bool internet() const;
    bool accessPoint() const;
    QList<QString> networks() const;

Q_SIGNALS:
    void onlineChanged();
    void internetChanged();
    void accessPointChanged();
    // Emitted with every report of the observer, changed or not.
    void networksChanged();

private Q_SLOTS:
    void onOnlineStateChanged(bool online);
    void onInternetStateChanged(bool internet);
    void onAccessPointStateChanged(bool accessPoint);
    void onNetworksChanged(const QList<QString> &networks);

private:
    ObserverInterface *m_observer = nullptr;
    QString m_internetCheckUrl;
    int m_checkIntervalMs = 0;
    QString m_accessPointCheckUrl;
    bool m_online = false;
    bool m_internet = false;
    bool m_accessPoint = false;
    QList<QString> m_networks;
};

} // namespace networkstate
