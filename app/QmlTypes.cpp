/*
 * Makes the C++ types known to QML in three ways. Singletons get a factory that the engine calls
 * when QML first uses the name, objects owned by C++ get a name but cannot be created from QML,
 * and objects met only as property values get no name. registerQmlTypes() goes through all three
 * and also calls the registration functions of the remote control, whiteboard and vidrel code.
 */
#include "QmlTypes.h"

#include "AnalyticsManager.h"
#include "AppConfigurationManager.h"
#include "AttendeesFilterProxyModel.h"
#include "Client.h"
#include "CompositingWatch.h"
#include "Connection.h"
#include "DeviceListModel.h"
#include "LocalDevices.h"
#include "FileMedia.h"
#include "FilterProxyModel.h"
#include "Limitations.h"
#include "Media.h"
#include "MediaListModel.h"
#include "MediaManager.h"
#include "Meeting.h"
#include "ProxyUtils.h"
#include "RemoteControlQml.h"
#include "Session.h"
#include "SessionsModel.h"
#include "SettingsManager.h"
#include "SourceManager.h"
#include "StatisticsModel.h"
#include "SystemManager.h"
#include "TeacherFilterProxyModel.h"
#include "TranslationsManager.h"
#include "Utils.h"
#include "VersionManager.h"
#include "WhiteBoardManager.h"
#include "WhiteboardQml.h"

#include <cwrtc/CaptureSource.h>
#include <cwrtc/CaptureSourcesModel.h>
#include <cwrtc/VideoSource.h>
#include <vidrel/VidrelQml.h>

#include <QtQml>

namespace orvel {

namespace {

const char orvelModule[] = "Orvel";

// The engine takes ownership of what a singleton factory returns, so a new object is made for each
// engine and nothing else has to delete it. The same holds for createCompositingWatch.
QObject *createUtils(QQmlEngine *, QJSEngine *)
{
    return new Utils();
}

QObject *createCompositingWatch(QQmlEngine *, QJSEngine *)
{
    return new CompositingWatch();
}

QObject *createTranslationsManager(QQmlEngine *engine, QJSEngine *)
{
    return new TranslationsManager(engine);
}

QObject *analyticsInstance(QQmlEngine *engine, QJSEngine *scriptEngine)
{
    QObject *analytics = client::AnalyticsManager::instance(engine, scriptEngine);
    // The process keeps its one analytics object; the engine must not delete it.
    QQmlEngine::setObjectOwnership(analytics, QQmlEngine::CppOwnership);
    return analytics;
}

// Lets QML refer to the type, for instance to read its enumerations, while an attempt to create
// one fails with the text built here. "Connection" and "Client" give "Connection is owned by
// Client".
template<typename T>
void registerOwned(const char *qmlName, const char *owner)
{
    qmlRegisterUncreatableType<T>(orvelModule, 1, 0, qmlName,
                                  QStringLiteral("%1 is owned by %2").arg(QLatin1String(qmlName), QLatin1String(owner)));
}

// The other objects QML reads through those properties (the source lists,
// the limits, the media lists, a video source): known to QML by their
// properties only, never by a name of their own.
void registerPropertyTypes()
{
    // Registration without a name takes a major version only. A class that QML should read through
    // a property, but not refer to by name, belongs in this list.
    qmlRegisterAnonymousType<SourceManager>(orvelModule, 1);
    qmlRegisterAnonymousType<client::LocalDevices>(orvelModule, 1);
    qmlRegisterAnonymousType<DeviceListModel>(orvelModule, 1);
    qmlRegisterAnonymousType<cwrtc::CaptureSourcesModel>(orvelModule, 1);
    qmlRegisterAnonymousType<cwrtc::VideoSource>(orvelModule, 1);
    qmlRegisterAnonymousType<client::Limitations>(orvelModule, 1);
    qmlRegisterAnonymousType<SessionsModel>(orvelModule, 1);
    qmlRegisterAnonymousType<StatisticsModel>(orvelModule, 1);
    qmlRegisterAnonymousType<media::MediaManager>(orvelModule, 1);
    qmlRegisterAnonymousType<media::MediaListModel>(orvelModule, 1);
    qmlRegisterAnonymousType<media::FilterProxyModel>(orvelModule, 1);
    qmlRegisterAnonymousType<media::FileMedia>(orvelModule, 1);
}

} // namespace

void registerQmlTypes()
{
    // QML files depend on the quoted name and not on the class name: CompositingWatch is
    // Compositing there, and TranslationsManager is TranslatorManager. Renaming a class leaves QML
    // untouched, while changing the text breaks it.
    qmlRegisterSingletonType<Utils>("Screen", 1, 0, "Utils", createUtils);
    qmlRegisterSingletonType<CompositingWatch>("Screen", 1, 0, "Compositing", createCompositingWatch);
    qmlRegisterSingletonType<Client>(orvelModule, 1, 0, "Client", Client::create);
    qmlRegisterSingletonType<TranslationsManager>(orvelModule, 1, 0, "TranslatorManager", createTranslationsManager);
    qmlRegisterSingletonType<client::AnalyticsManager>(orvelModule, 1, 0, "Analytics", analyticsInstance);

    // The owner given here only feeds the error message and ties no lifetimes, so it has to be
    // kept in step with the real owner by hand.
    registerOwned<client::Connection>("Connection", "Client");
    registerOwned<SettingsManager>("SettingsManager", "Client");
    registerOwned<VersionManager>("VersionManager", "Client");
    registerOwned<SystemManager>("SystemManager", "Client");
    remotecontrol::registerQmlTypes();
    registerOwned<client::Meeting>("Meeting", "Client");
    registerOwned<AppConfigurationManager>("AppConfigurationManager", "Client");
    registerOwned<Session>("Session", "Meeting");
    registerOwned<AttendeesFilterProxyModel>("AttendeesFilterProxyModel", "Meeting");
    registerOwned<teacher::TeacherFilterProxyModel>("TeacherFilterProxyModel", "Meeting");
    registerOwned<WhiteBoardManager>("WhiteBoardManager", "Meeting");
    // Registered directly, as its message names no owner and registerOwned would put one in.
    qmlRegisterUncreatableType<media::Media>(orvelModule, 1, 0, "Media", QStringLiteral("Uncreatable Type Media"));
    qmlRegisterUncreatableType<ProxyUtils>(orvelModule, 1, 0, "ProxyUtils", QString());
    qmlRegisterUncreatableType<cwrtc::CaptureSource>(orvelModule, 1, 0, "CaptureSource",
                                                     QStringLiteral("CaptureSource is owned by SourceManager"));
    WhiteboardQml::registerQmlTypes();
    vidrel::registerQmlTypes();
    registerPropertyTypes();
}

} // namespace orvel
