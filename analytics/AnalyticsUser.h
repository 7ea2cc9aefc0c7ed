#pragma once

#include <QObject>
#include <QString>

namespace orvel::cwanalytics {

// The signed-in user an analytics user context is made from.
class AnalyticsUser : public QObject
{
    Q_OBJECT

public:
    explicit AnalyticsUser(const QString &id, QObject *parent = nullptr);

    QString id() const { return m_id; }

private:
    QString m_id;
};

} // namespace orvel::cwanalytics
