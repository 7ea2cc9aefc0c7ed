#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace orvel {

// Turns a crash report written by CrashSignalHandler into the crash-reporting
// service's envelope: a header line, an "event" item header and the event, a
// fatal native event with the signal as its exception, the crashed thread, its
// stack (outermost frame first) and the loaded modules for symbolication.
class CrashEnvelope
{
public:
    // Empty when the report is not one (unknown first line, no event id or
    // no signal). eventId receives the report's event id.
    static QByteArray fromReport(const QByteArray &report, const QString &dsn, const QDateTime &sentAt,
                                 QString *eventId = nullptr);

    // The name and description of a fatal signal ("SIGSEGV", "Segfault").
    static QString signalName(int signalNumber);
    static QString signalDescription(int signalNumber);

    // The ELF build id as the service's debug identifier: its first 16 bytes as
    // a GUID whose first three fields are little-endian.
    static QString debugIdFromBuildId(const QByteArray &buildIdHex);
};

} // namespace orvel
