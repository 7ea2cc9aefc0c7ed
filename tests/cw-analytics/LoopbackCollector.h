#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QVector>

// The Python loopback collector (loopback_collector.py) as the tests see it:
// a URL on 127.0.0.1, the status it answers with, and the requests it got,
// each with its decoded events and the schema checks' findings.
class LoopbackCollector
{
public:
    LoopbackCollector();
    ~LoopbackCollector();

    // With a PEM file (certificate and key), the collector speaks HTTPS.
    bool start(const QString &tlsCertificate = QString());
    void stop();
    QString url() const; // "http://127.0.0.1:<port>", or https

    // Answer `status` for the next `times` requests (all, when negative), then 200.
    void setBehaviour(int status, int times = -1, int delayMs = 0);

    QVector<QJsonObject> requests() const;
    // Every event of every request, in arrival order.
    QVector<QJsonObject> events() const;
    // The "id" of each event's own data, in arrival order.
    QStringList eventIds() const;
    bool waitForEvents(int count, int timeoutMs = 10000) const;
    bool waitForRequests(int count, int timeoutMs = 10000) const;

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    int m_port = 0;
    bool m_tls = false;
};

// The decoded context list and event data of one collected event.
QJsonArray contextsOf(const QJsonObject &event);
QJsonObject eventDataOf(const QJsonObject &event);
