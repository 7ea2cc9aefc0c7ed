// Feeds arbitrary bytes as the TXT record of a resolved receiver: its entries
// are read as the resolver reads them, then the address the client would
// connect to is chosen from them. That address is the resolved host name or an
// IP address literal, never other text from the record.
#include "BonjourRecord.h"
#include "BonjourServiceManager.h"
#include "BonjourServiceResolver.h"

#include <QHostAddress>
#include <QtGlobal>

#include <cstdlib>

namespace {

const QString kHostName = QStringLiteral("receiver.local");

void quiet(QtMsgType, const QMessageLogContext &, const QString &)
{
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qInstallMessageHandler(quiet);
    // Avahi's compatibility library warns once per process otherwise.
    qputenv("AVAHI_COMPAT_NOWARN", "1");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 0xffff) // a TXT record's length is 16 bits
        return 0;
    qtbonjour::BonjourRecord record("Desk 3", "_castwell._tcp", "local.");
    if (!qtbonjour::BonjourServiceResolver::readTxtEntries(uint16_t(size), data, &record.txtRecords))
        return 0;
    const QString address = BonjourServiceManager::serviceAddress(record, kHostName);
    if (address != kHostName && QHostAddress(address).isNull())
        std::abort();
    return 0;
}
