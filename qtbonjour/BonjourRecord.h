#pragma once

#include <QMap>
#include <QMetaType>
#include <QObject>
#include <QString>

namespace qtbonjour {

// One DNS-SD service instance. A value: copied, never shared. Two records are
// equal when name, type and domain are; the TXT entries take no part.
class BonjourRecord : public QObject
{
    Q_OBJECT

public:
    explicit BonjourRecord(QObject *parent = nullptr);
    BonjourRecord(const char *name, const char *registeredType, const char *domain, QObject *parent = nullptr);
    BonjourRecord(const BonjourRecord &other);
    BonjourRecord &operator=(const BonjourRecord &other);

    bool operator==(const BonjourRecord &other) const;
    bool operator!=(const BonjourRecord &other) const { return !(*this == other); }

    QString serviceName;
    QString registeredType;
    QString replyDomain;
    // Key to value; filled only for a resolved record.
    QMap<QString, QString> txtRecords;
};

} // namespace qtbonjour

Q_DECLARE_METATYPE(qtbonjour::BonjourRecord)
