#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

namespace networkstate {

// The platform's source of raw network states, reported by signals. Lives on
// the thread that created it (the main thread).
class ObserverInterface : public QObject
{
    Q_OBJECT

public:
    ObserverInterface(const QString &internetCheckUrl, int checkIntervalMs, const QString &accessPointCheckUrl,
                      QObject *parent = nullptr);
    ~ObserverInterface() override;

    // Begins observing; the first report may arrive before this returns.
    virtual void start() = 0;

Q_SIGNALS:
    void inetConnectionChanged(bool inetConnection);
    void apConnected(bool apConnection);
    void onlineStateChanged(bool isOnline);
    void networksChanged(QList<QString> networks);

protected:
    QUrl m_internetCheckUrl;
    int m_checkIntervalMs = 0;
    QUrl m_accessPointCheckUrl;
};

} // namespace networkstate
