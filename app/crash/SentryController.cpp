/*
 * Feeds the application's own settings to CrashReporter and ties reporting to the life of one
 * object: the constructor fills the options and calls init, the destructor calls close.
 * CrashReporter's messages come back through qSentryLogger into Qt's debug log. A failed start is
 * logged and the application carries on without crash reports.
 */
#include "SentryController.h"

#include "AppConfigurationManager.h"
#include "AppVersion.h"
#include "CrashReporter.h"
#include "Globals.h"

#include "CrashReportingSecrets.h"

#include <QDir>
#include <QtDebug>

#include <cstdio>
#include <vector>

namespace orvel {

namespace {

// These strings are built during static initialisation, so releaseName must not be called from
// another file's static initialiser.
const QString productSlug = QStringLiteral("castwell-app");
const QString version = QString::fromLatin1(castwell::version::kVersion);
constexpr int buildNumber = castwell::version::kBuildNumber;

} // namespace

SentryController::SentryController(QObject *parent, AppConfigurationManager *configuration)
    : QObject(parent)
{
    qDebug() << "Initializing Sentry.";
    if (!configuration)
        configuration = AppConfigurationManager::instance();

    CrashReportOptions options;
    options.dsn = QString::fromUtf8(castwell::secrets::kCrashReportDsn);
    options.release = releaseName();
    options.environment = configuration->releaseChannel();
    options.databasePath = Globals::instance()->dataDir().path() + QDir::separator() + QStringLiteral(".sentry_native");
    // CrashReporter::log drops every message while this is false, including the reasons for a
    // failed init.
    options.debug = true;
    options.logger = &qSentryLogger;
    options.loggerData = nullptr;

    const int result = CrashReporter::instance()->init(options);
    if (result != 0)
        qCritical() << "Fatal: Sentry cannot start. Error code" << result;
}

SentryController::~SentryController()
{
    // After a failed init this just returns 1 and changes nothing.
    CrashReporter::instance()->close();
}

void SentryController::reinstallBackend()
{
    if (CrashReporter::instance()->reinstallBackend() == 0)
        qDebug() << "Sentry backend reinstalled correctly";
    else
        qDebug() << "Error reinstalling Sentry backend";
}

QString SentryController::releaseName()
{
    return productSlug + QLatin1Char('@') + version + QLatin1Char('+') + QString::number(buildNumber);
}

void qSentryLogger(int level, const char *message, va_list args, void *userdata)
{
    Q_UNUSED(level);
    Q_UNUSED(userdata);
    if (!message)
        return;
    va_list sizing;
    // The measuring pass uses up its argument list, so it works on a copy and args stays fresh for
    // the second pass.
    va_copy(sizing, args);
    const int length = std::vsnprintf(nullptr, 0, message, sizing);
    va_end(sizing);
    if (length < 0)
        return;
    std::vector<char> buffer;
    try {
        // vsnprintf's count leaves out the terminator: "code %d" with 42 measures 7, needs 8
        // bytes, and 7 are logged. If memory runs out the message is dropped, so that logging
        // never throws this into its caller.
        buffer.resize(size_t(length) + 1);
    } catch (const std::bad_alloc &) {
        return;
    }
    std::vsnprintf(buffer.data(), buffer.size(), message, args);
    qDebug().noquote() << Q_FUNC_INFO << QString::fromUtf8(buffer.data(), length);
}

} // namespace orvel
