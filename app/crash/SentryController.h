#pragma once

#include <QObject>

#include <cstdarg>

namespace orvel {

class AppConfigurationManager;

// Crash reporting for the whole process. main creates it once logging and the
// configuration are up and before the QML engine, calls reinstallBackend just
// before the event loop, and deletes it after the QML engine is gone, which
// closes crash reporting. Reports carry the release "castwell-app@<version>+
// <build>" and the release channel as environment, and go to the ingestion
// service named by the build's DSN (none with an empty DSN). Qt main thread.
class SentryController : public QObject
{
    Q_OBJECT

public:
    // configuration: the application configuration to read (the process's one when null).
    explicit SentryController(QObject *parent = nullptr, AppConfigurationManager *configuration = nullptr);
    ~SentryController() override;

    void reinstallBackend();

    static QString releaseName();
};

// The crash back end's logger: one debug line per formatted message; a null
// format writes nothing. May be called from any thread.
void qSentryLogger(int level, const char *message, va_list args, void *userdata);

} // namespace orvel
