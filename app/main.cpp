#include "AppVersion.h"
#include "DesktopPictureProvider.h"
#include "Globals.h"
#include "QmlTypes.h"
#include "SentryController.h"
#include "SingleInstanceLock.h"
#include "VersionManager.h"

#include <QApplication>
#include <QCursor>
#include <QMessageBox>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QScreen>
#include <QWindow>
#include <QUrl>
#include <QtDebug>
#include <QtWebView/QtWebView>

#include <memory>

#include <unistd.h>

namespace {

const QString productName = QStringLiteral("Castwell App");
const QString applicationName = QString(productName).remove(QLatin1Char(' '));
const QString organisationName = QStringLiteral(CASTWELL_ORGANISATION);
const QString applicationVersion = QString::fromLatin1(castwell::version::kVersion);

// Held for the life of the process; released when the process ends, however it ends.
orvel::SingleInstanceLock singleInstanceLock(applicationName);

// The web view runs on QtWebEngine, whose sandbox refuses to start as root.
// Users never run the program as root; build machines and CI do.
void allowWebEngineAsRoot()
{
    if (::geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

int refuseSecondInstance(std::unique_ptr<QApplication> &app)
{
    qDebug().noquote() << applicationName + QStringLiteral(" is running. You can not have two instances of ")
            + applicationName + QStringLiteral(" running");
    // The running window comes forward first, so the box below stands on it.
    singleInstanceLock.askHolderToRaise();
    QMessageBox box(QMessageBox::Warning, applicationName, applicationName + QStringLiteral(" is already running."),
                    QMessageBox::Ok);
    // Where the user is looking: the screen under the pointer.
    if (QScreen *screen = QGuiApplication::screenAt(QCursor::pos())) {
        box.adjustSize();
        QRect placed = box.frameGeometry();
        placed.moveCenter(screen->availableGeometry().center());
        box.move(placed.topLeft());
    }
    box.exec();
    // Asked again once the box is gone: the box had the keyboard, and the
    // running window asks for it back (the window manager decides).
    singleInstanceLock.askHolderToRaise();
    QCoreApplication::exit(0);
    app.reset();
    return -1;
}

// A later start asks for this window: shown again when minimised or hidden,
// raised above other windows, and asking for the keyboard.
void listenForLaterStarts(QObject *root)
{
    const QPointer<QWindow> window = qobject_cast<QWindow *>(root);
    singleInstanceLock.listenForLaterStarts([window] {
        if (!window)
            return;
        qInfo() << "[Single instance] A later start asked for this window";
        if (window->visibility() == QWindow::Minimized || !window->isVisible())
            window->showNormal();
        window->raise();
        window->requestActivate();
    });
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationName(applicationName);
    QCoreApplication::setOrganizationName(organisationName);
    QCoreApplication::setApplicationVersion(applicationVersion);
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    allowWebEngineAsRoot();
    QtWebView::initialize();

    auto app = std::make_unique<QApplication>(argc, argv);
    if (!singleInstanceLock.tryAcquire())
        return refuseSecondInstance(app);

    orvel::Globals *globals = orvel::Globals::instance();
    globals->loadServerKey(QStringLiteral(":/certificates/kavorabox_key-nopass.pem"));
    globals->setSettingsFileName(QStringLiteral("ClientSettings.cw"));
    // The version manager's first use: it starts the update checks.
    orvel::VersionManager::instance();
    globals->logStartupBanner(orvel::VersionManager::fullVersion());

    auto crashReporter = std::make_unique<orvel::SentryController>();

    qDebug() << "Initializing engine";
    auto engine = std::make_unique<QQmlApplicationEngine>();
    // The meeting client is the QML singleton "Client": the main window
    // makes it (with the services it owns) as it loads, and the engine
    // destroys it.
    orvel::registerQmlTypes();
    // The pen overlay's background where no compositor shows the desktop through it.
    engine->addImageProvider(QStringLiteral("desktop"), new orvel::DesktopPictureProvider());
    engine->load(QUrl(QStringLiteral("qrc:/qml/main.qml")));

    int result = -1;
    if (!engine->rootObjects().isEmpty()) {
        listenForLaterStarts(engine->rootObjects().first());
        crashReporter->reinstallBackend();
        result = app->exec();
    }

    singleInstanceLock.stopListening();
    engine.reset();
    crashReporter.reset();
    app.reset();
    return result;
}
