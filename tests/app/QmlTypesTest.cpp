/*
 * Checks how C++ types look from QML once orvel::registerQmlTypes() has run: which refuse creation
 * and with what text, which can be made, and which names stand for one shared object. Registration
 * is process-wide, so initTestCase() has to come first, an order QtTest guarantees. The tests that
 * compile QML hand a short body to build() on the shared engine and get back the root object or
 * the errors. The last test asks the meta-type system by name and needs no engine.
 */
#include "AnalyticsManager.h"
#include "QmlTypes.h"

#include "TestMain.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlError>

#include <memory>

namespace {

// Builds a QML text under "Orvel", "Screen" and "Vidrel" and gives the first error's text.
struct Built
{
    // Null when the text did not compile or its root was refused; otherwise owned here, since
    // create() passes the root to its caller.
    std::unique_ptr<QObject> object;
    // Copied out of the component, which is gone once build() returns.
    QList<QQmlError> errors;
};

Built build(QQmlEngine &engine, const QString &body)
{
    QQmlComponent component(&engine);
    component.setData(QStringLiteral("import QtQuick 2.15\nimport Orvel 1.0\nimport Screen 1.0\nimport Vidrel 1.0\n")
                              .append(body)
                              .toUtf8(),
                      QUrl(QStringLiteral("qrc:/RegistrationCheck.qml")));
    Built built;
    // Errors are read after create(), so those raised while instantiating are included with those
    // from compiling.
    built.object.reset(component.create());
    built.errors = component.errors();
    return built;
}

} // namespace

class QmlTypesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void uncreatableTypesGiveTheirReason_data();
    void uncreatableTypesGiveTheirReason();
    void creatableTypesInstantiate_data();
    void creatableTypesInstantiate();
    void analyticsIsTheProcessWideManager();
    void utilsIsOneSingleton();
    void propertyObjectsAreReadable_data();
    void propertyObjectsAreReadable();

private:
    // Outlives the objects the tests build, as each Built is local to its test function.
    QQmlEngine m_engine;
};

void QmlTypesTest::initTestCase()
{
    orvel::registerQmlTypes();
}

void QmlTypesTest::uncreatableTypesGiveTheirReason_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("reason");
    const QList<std::pair<const char *, const char *>> owned{
        {"Connection", "Client"},       {"SettingsManager", "Client"},           {"VersionManager", "Client"},
        {"SystemManager", "Client"},    {"RemoteControlManager", "Connection"},  {"RemoteControlController", "Connection"},
        {"Meeting", "Client"},          {"AppConfigurationManager", "Client"},   {"Session", "Meeting"},
        {"AttendeesFilterProxyModel", "Meeting"}, {"TeacherFilterProxyModel", "Meeting"},
        {"WhiteBoardManager", "Meeting"},
    };
    // {"Session", "Meeting"} becomes a row "Session" that expects "Session is owned by Meeting".
    for (const auto &[type, owner] : owned)
        QTest::newRow(type) << QString::fromLatin1(type) << QStringLiteral("%1 is owned by %2").arg(type, owner);
    QTest::newRow("Media") << QStringLiteral("Media") << QStringLiteral("Uncreatable Type Media");
    // Registered with an empty reason, for which the engine says this.
    QTest::newRow("ProxyUtils") << QStringLiteral("ProxyUtils") << QStringLiteral("Element is not creatable.");
    QTest::newRow("CaptureSource") << QStringLiteral("CaptureSource")
                                   << QStringLiteral("CaptureSource is owned by SourceManager");
}

void QmlTypesTest::uncreatableTypesGiveTheirReason()
{
    QFETCH(QString, type);
    QFETCH(QString, reason);
    const Built built = build(m_engine, type + QStringLiteral(" {}"));
    QVERIFY(!built.object);
    // A name that was never registered would leave no object either. The single error and its text
    // tell a deliberate refusal from a missing type.
    QCOMPARE(built.errors.size(), 1);
    QCOMPARE(built.errors.first().description(), reason);
}

void QmlTypesTest::creatableTypesInstantiate_data()
{
    // The QML name and the C++ class name may differ, as in the first row.
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("className");
    QTest::newRow("Whiteboard") << QStringLiteral("Whiteboard") << QStringLiteral("WhiteboardCanvas");
    QTest::newRow("CWQTSurfaceItem") << QStringLiteral("CWQTSurfaceItem") << QStringLiteral("CWQTSurfaceItem");
}

void QmlTypesTest::creatableTypesInstantiate()
{
    QFETCH(QString, type);
    QFETCH(QString, className);
    // Setting width and height also shows that the type has these properties: an unknown one would
    // stop the text from compiling.
    const Built built = build(m_engine, type + QStringLiteral(" { width: 10; height: 10 }"));
    // After a success the error list is empty, and first() must not be called on an empty list.
    QVERIFY2(built.object, built.errors.isEmpty() ? "" : qPrintable(built.errors.first().toString()));
    QVERIFY(built.object->inherits(className.toLatin1().constData()));
}

void QmlTypesTest::analyticsIsTheProcessWideManager()
{
    // Two reads in one document, both compared with instance(), so an engine-made copy would be
    // noticed even if it were shared.
    const Built built = build(m_engine, QStringLiteral("QtObject { property var first: Analytics; property var second: Analytics }"));
    QVERIFY(built.object);
    auto *manager = orvel::client::AnalyticsManager::instance();
    QCOMPARE(built.object->property("first").value<QObject *>(), manager);
    QCOMPARE(built.object->property("second").value<QObject *>(), manager);
}

void QmlTypesTest::utilsIsOneSingleton()
{
    const Built built = build(m_engine, QStringLiteral("QtObject { property var first: Utils; property var second: Utils;"
                                                       " property real ten: Utils.scale(10) }"));
    QVERIFY(built.object);
    // Without this check two null pointers would pass the comparison below.
    QVERIFY(built.object->property("first").value<QObject *>());
    QCOMPARE(built.object->property("first").value<QObject *>(), built.object->property("second").value<QObject *>());
    // The factor is left open; a failed call would leave the real at its default 0.
    QVERIFY(built.object->property("ten").toDouble() > 0);
}

void QmlTypesTest::propertyObjectsAreReadable_data()
{
    QTest::addColumn<QByteArray>("pointerType");
    for (const char *type : {"orvel::SourceManager*", "cwrtc::CaptureSourcesModel*", "cwrtc::VideoSource*",
                             "orvel::client::Limitations*", "orvel::SessionsModel*", "orvel::media::MediaManager*",
                             "orvel::media::MediaListModel*", "orvel::media::FilterProxyModel*",
                             "orvel::media::FileMedia*", "orvel::client::Connection*", "orvel::client::Meeting*",
                             "orvel::Session*", "orvel::StatisticsModel*"})
        QTest::newRow(type) << QByteArray(type);
}

// A property whose object type QML does not know reads as undefined: the
// screens would find no source list, limits or media.
void QmlTypesTest::propertyObjectsAreReadable()
{
    QFETCH(QByteArray, pointerType);
    // The lookup goes by registered name, so namespace and star are part of it: "Session*" would
    // not find "orvel::Session*".
    QVERIFY(QMetaType::type(pointerType.constData()) != QMetaType::UnknownType);
}

CASTWELL_TEST_GUI_MAIN(QmlTypesTest)
#include "QmlTypesTest.moc"
