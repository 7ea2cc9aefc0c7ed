/*
 * Builds, copies and compares a record that is also a QObject. QObject cannot be copied, so the
 * copy operations are written by hand: they carry over the four data fields, while signal
 * connections stay with the source. A new data field must be added to both.
 */
#include "BonjourRecord.h"

namespace qtbonjour {

BonjourRecord::BonjourRecord(QObject *parent)
    : QObject(parent)
{
}

BonjourRecord::BonjourRecord(const char *name, const char *registeredType, const char *domain, QObject *parent)
    : QObject(parent)
    , serviceName(QString::fromUtf8(name))
    , registeredType(QString::fromUtf8(registeredType))
    , replyDomain(QString::fromUtf8(domain))
{
}

BonjourRecord::BonjourRecord(const BonjourRecord &other)
    : QObject(other.parent())
    , serviceName(other.serviceName)
    , registeredType(other.registeredType)
    , replyDomain(other.replyDomain)
    , txtRecords(other.txtRecords)
{
}

// The target keeps its own parent, whereas a copy-constructed record takes the source's.
BonjourRecord &BonjourRecord::operator=(const BonjourRecord &other)
{
    serviceName = other.serviceName;
    registeredType = other.registeredType;
    replyDomain = other.replyDomain;
    txtRecords = other.txtRecords;
    return *this;
}

bool BonjourRecord::operator==(const BonjourRecord &other) const
{
    return serviceName == other.serviceName && registeredType == other.registeredType
        && replyDomain == other.replyDomain;
}

} // namespace qtbonjour
