// The front end's screens loaded from the program's own QML in the test's
// process (the real types registered, the client stood in for by an empty
// one, so no meeting is needed): what assistive technology finds in each
// dialog and window (every dialog, field and label has a name, the tree
// walked as Qt hands it to AT-SPI), and the texts the screens set while they
// run following a change of language.
#include "QmlTypes.h"
#include "SettingsManager.h"
#include "StatisticsModel.h"

#include "TestMain.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlPropertyMap>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QStandardItemModel>

#include <functional>
#include <iterator>
#include <memory>

namespace {

// The roles that must carry a name: a dialog or window, a field, a label,
// and the controls a user operates.
bool mustBeNamed(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Dialog:
    case QAccessible::Window:
    case QAccessible::EditableText:
    case QAccessible::StaticText:
    case QAccessible::ComboBox:
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::List:
        return true;
    default:
        return false;
    }
}

QString describe(QAccessibleInterface *node)
{
    QObject *object = node->object();
    QObject *parent = object ? object->parent() : nullptr;
    return QStringLiteral("%1 %2 (%3 in %4, text \"%5\")")
        .arg(QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(node->role())),
             object ? object->objectName() : QString(),
             object ? QString::fromLatin1(object->metaObject()->className()) : QString(),
             parent ? QString::fromLatin1(parent->metaObject()->className()) : QString(),
             object ? object->property("text").toString() : QString());
}

// Every shown node of the tree under root that should have a name and has none.
void collectUnnamed(QAccessibleInterface *node, QStringList &unnamed, int depth = 0)
{
    if (!node || depth > 64 || node->state().invisible)
        return;
    // Qt gives a password field no name (its attached name reads empty while
    // it edits a password); what names it for the user is its description.
    const QAccessible::Text naming = node->state().passwordEdit ? QAccessible::Description : QAccessible::Name;
    // A label with no text shows nothing; there is nothing to name.
    const bool emptyLabel = node->role() == QAccessible::StaticText && node->object()
        && node->object()->property("text").toString().isEmpty();
    if (mustBeNamed(node->role()) && !emptyLabel && node->text(naming).trimmed().isEmpty())
        unnamed.append(describe(node));
    for (int i = 0; i < node->childCount(); ++i)
        collectUnnamed(node->child(i), unnamed, depth + 1);
}

// The nodes of the given role anywhere under root, with their names.
void collectRole(QAccessibleInterface *node, QAccessible::Role role, QStringList &names, int depth = 0)
{
    if (!node || depth > 64)
        return;
    if (node->role() == role)
        names.append(node->text(QAccessible::Name));
    for (int i = 0; i < node->childCount(); ++i)
        collectRole(node->child(i), role, names, depth + 1);
}

} // namespace

class QmlScreensTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void everyDialogFieldAndLabelIsNamed_data();
    void everyDialogFieldAndLabelIsNamed();
    void runTimeTextsFollowALanguageSwitch_data();
    void runTimeTextsFollowALanguageSwitch();
    void statisticsNameTheStateAndEveryTrack();
    void sharedItemRowsAreNamed();
    void passwordFieldsHandNoTypedTextToAssistiveTechnology_data();
    void passwordFieldsHandNoTypedTextToAssistiveTechnology();

private:
    QStringList unnamedInShownWindows(QStringList *names);
    // The screen of that QML type in a main window of its own, opened;
    // shownItem of the window is the screen.
    std::unique_ptr<QObject> load(QQmlEngine &engine, const QString &type);

    // The meeting connection the stand-in client of the next engine gives.
    static inline QObject *s_connection = nullptr;
};

void QmlScreensTest::initTestCase()
{
    // Drawn without OpenGL: the test runs on the offscreen platform.
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    orvel::registerQmlTypes();
    // Each engine its own stand-in client, in the meeting the case gives (none: not in one).
    qmlRegisterSingletonType<QObject>("Orvel", 1, 0, "Client", [](QQmlEngine *engine, QJSEngine *) -> QObject * {
        auto *client = new QQmlPropertyMap(engine);
        client->insert(QStringLiteral("connection"), QVariant::fromValue<QObject *>(s_connection));
        client->insert(QStringLiteral("settings"), QVariant::fromValue<QObject *>(orvel::SettingsManager::instance()));
        client->insert(QStringLiteral("system"), QVariant::fromValue<QObject *>(nullptr));
        client->insert(QStringLiteral("devices"), QVariant::fromValue<QObject *>(nullptr));
        client->insert(QStringLiteral("version"), QVariant::fromValue<QObject *>(nullptr));
        client->insert(QStringLiteral("googleEmail"), QString());
        return client;
    });
}

std::unique_ptr<QObject> QmlScreensTest::load(QQmlEngine &engine, const QString &type)
{
    QQmlComponent component(&engine);
    // Beside the program's QML, so the type is found as the main window finds it.
    component.setData(QStringLiteral("import QtQuick 2.15\nimport QtQuick.Controls 2.15\nimport QtQuick.Window 2.15\nimport Orvel 1.0\n"
                                     "ApplicationWindow {\n title: \"Castwell App\"; width: 1280; height: 720; visible: true\n"
                                     " %1 { id: shown }\n"
                                     " Component.onCompleted: {\n"
                                     "  TranslatorManager.loadLanguages()\n"
                                     "  if (shown.anchors) shown.anchors.fill = contentItem\n"
                                     // Once every object is complete: a window of the screen's own
                                     // applies its initial hidden state when it completes, which
                                     // would take back an earlier show().
                                     "  Qt.callLater(function() { if (shown.open) shown.open(); else shown.visible = true })\n }\n"
                                     " property var shownItem: shown\n}\n")
                          .arg(type)
                          .toUtf8(),
                      QUrl(QStringLiteral("qrc:/qml/ScreenCheck.qml")));
    std::unique_ptr<QObject> root(component.create());
    if (!root || !qobject_cast<QQuickWindow *>(root.get()))
        qWarning().noquote() << component.errorString();
    return qobject_cast<QQuickWindow *>(root.get()) ? std::move(root) : nullptr;
}

void QmlScreensTest::everyDialogFieldAndLabelIsNamed_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("name");
    // A popup or dialog opens over the main window; a window of its own is shown.
    QTest::newRow("settings") << QStringLiteral("SettingsPanel") << QStringLiteral("Settings");
    QTest::newRow("shared items") << QStringLiteral("SharedItemsPanel") << QStringLiteral("Shared items");
    QTest::newRow("source picker") << QStringLiteral("SourceDialog") << QStringLiteral("Choose what to share");
    QTest::newRow("devices") << QStringLiteral("DevicesPage") << QStringLiteral("Devices");
    QTest::newRow("pin") << QStringLiteral("PinPrompt") << QStringLiteral("Enter the PIN");
    QTest::newRow("broadcast") << QStringLiteral("BroadcastOffer") << QStringLiteral("Watch the broadcast?");
    QTest::newRow("invitation") << QStringLiteral("InvitationPrompt") << QStringLiteral("You are invited to present");
    QTest::newRow("remote control") << QStringLiteral("RemoteControlView")
                                    << QStringLiteral("Remote control of the room display");
    QTest::newRow("statistics") << QStringLiteral("StatisticsWindow") << QStringLiteral("Statistics");
    QTest::newRow("drawing over the screen") << QStringLiteral("PenOverlay") << QStringLiteral("Draw on screen");
    QTest::newRow("whiteboard") << QStringLiteral("WhiteboardView") << QStringLiteral("Whiteboard");
    QTest::newRow("about") << QStringLiteral("AboutBox") << QString();
    QTest::newRow("attendees") << QStringLiteral("AttendeeList") << QString();
    QTest::newRow("proxy settings") << QStringLiteral("ProxySettings") << QString();
    QTest::newRow("update settings") << QStringLiteral("UpdateSettings") << QString();
    QTest::newRow("update notice") << QStringLiteral("UpdateNotice") << QString();
    QTest::newRow("presenter video") << QStringLiteral("PresenterVideo") << QString();
    QTest::newRow("room control indicator") << QStringLiteral("RoomControlIndicator") << QString();
    QTest::newRow("join panel") << QStringLiteral("JoinPanel") << QString();
    QTest::newRow("lobby") << QStringLiteral("LobbyView") << QString();
    QTest::newRow("meeting") << QStringLiteral("MeetingView") << QString();
}

void QmlScreensTest::everyDialogFieldAndLabelIsNamed()
{
    QFETCH(QString, type);
    QFETCH(QString, name);
    QQmlEngine engine;
    std::unique_ptr<QObject> root = load(engine, type);
    QVERIFY(root);
    auto *window = qobject_cast<QQuickWindow *>(root.get());
    QVERIFY(QTest::qWaitForWindowExposed(window, 10000));
    QObject *shown = root->property("shownItem").value<QObject *>();
    QVERIFY(shown);
    auto *ownWindow = qobject_cast<QQuickWindow *>(shown);
    // Let a popup's opening transition end.
    QTest::qWait(500);
    if (ownWindow) {
        // QML hides a window declared inside another when that one first
        // shows (the program opens its overlay only later, while presenting):
        // opened again once the main window is up.
        if (!ownWindow->isVisible()) {
            QMetaObject::invokeMethod(ownWindow, "open");
            QTest::qWait(500);
        }
        QVERIFY(ownWindow->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(ownWindow, 10000));
    }

    QStringList names;
    const QStringList unnamed = unnamedInShownWindows(&names);
    QVERIFY2(unnamed.isEmpty(), qPrintable(QStringLiteral("unnamed: ") + unnamed.join(QStringLiteral(", "))));
    if (!name.isEmpty())
        QVERIFY2(names.contains(name), qPrintable(names.join(QStringLiteral(", "))));
}

// As when a screen reader connects to the running program: every window
// shown (the main one, and any the screen opens of its own); the names of
// the windows and dialogs go to names.
QStringList QmlScreensTest::unnamedInShownWindows(QStringList *names)
{
    QAccessible::setActive(true);
    QStringList unnamed;
    for (QWindow *shownWindow : QGuiApplication::topLevelWindows()) {
        if (!shownWindow->isVisible())
            continue;
        QAccessibleInterface *tree = QAccessible::queryAccessibleInterface(shownWindow);
        if (!tree) {
            unnamed.append(QStringLiteral("a window without an accessible tree"));
            continue;
        }
        collectUnnamed(tree, unnamed);
        names->append(tree->text(QAccessible::Name));
        collectRole(tree, QAccessible::Dialog, *names);
    }
    QAccessible::setActive(false);
    return unnamed;
}

// The shared items list in a meeting: a link, a video of this computer's
// and a received file, each row with the buttons it offers.
void QmlScreensTest::sharedItemRowsAreNamed()
{
    QStandardItemModel files;
    files.setItemRoleNames({{Qt::UserRole + 1, "name"}, {Qt::UserRole + 2, "type"}, {Qt::UserRole + 3, "ownerId"},
                            {Qt::UserRole + 4, "localUrl"}, {Qt::UserRole + 5, "isDownloading"},
                            {Qt::UserRole + 6, "id"}, {Qt::UserRole + 7, "owner"}});
    const struct { const char *name; int type; const char *owner; const char *localUrl; } rows[] = {
        {"https://example.org/plan", 3, "someone", ""},   // a link
        {"talk.mp4", 1, "me", "file:///tmp/talk.mp4"},     // a video of this computer's
        {"notes.pdf", 6, "someone", "file:///tmp/notes.pdf"}, // received
        {"slides.pdf", 6, "someone", ""},                  // to download
    };
    for (const auto &row : rows) {
        auto *item = new QStandardItem;
        item->setData(QString::fromLatin1(row.name), Qt::UserRole + 1);
        item->setData(row.type, Qt::UserRole + 2);
        item->setData(QString::fromLatin1(row.owner), Qt::UserRole + 3);
        item->setData(QString::fromLatin1(row.localUrl), Qt::UserRole + 4);
        item->setData(false, Qt::UserRole + 5);
        item->setData(QString::fromLatin1(row.name), Qt::UserRole + 6);
        item->setData(QString::fromLatin1(row.owner), Qt::UserRole + 7);
        files.appendRow(item);
    }
    QQmlPropertyMap media;
    media.insert(QStringLiteral("files"), QVariant::fromValue<QObject *>(&files));
    media.insert(QStringLiteral("source"), QStringLiteral("me"));
    media.insert(QStringLiteral("uploadingFile"), QVariant::fromValue<QObject *>(nullptr));
    QQmlPropertyMap meeting;
    meeting.insert(QStringLiteral("mediaList"), QVariant::fromValue<QObject *>(&media));
    QQmlPropertyMap connection;
    connection.insert(QStringLiteral("meeting"), QVariant::fromValue<QObject *>(&meeting));
    s_connection = &connection;
    const auto noMeeting = qScopeGuard([] { s_connection = nullptr; });

    QQmlEngine engine;
    std::unique_ptr<QObject> root = load(engine, QStringLiteral("SharedItemsPanel"));
    QVERIFY(root);
    QVERIFY(QTest::qWaitForWindowExposed(qobject_cast<QQuickWindow *>(root.get()), 10000));
    QTest::qWait(500);
    // The rows are there to be looked at.
    QObject *list = root->findChild<QObject *>(QStringLiteral("sharedItemsList"));
    QVERIFY(list);
    QTRY_COMPARE_WITH_TIMEOUT(list->property("count").toInt(), int(std::size(rows)), 5000);
    QStringList names;
    const QStringList unnamed = unnamedInShownWindows(&names);
    QVERIFY2(unnamed.isEmpty(), qPrintable(QStringLiteral("unnamed: ") + unnamed.join(QStringLiteral(", "))));
    QVERIFY2(names.contains(QStringLiteral("Shared items")), qPrintable(names.join(QStringLiteral(", "))));
    QStringList rowNames;
    for (QWindow *shownWindow : QGuiApplication::topLevelWindows()) {
        if (shownWindow->isVisible())
            collectRole(QAccessible::queryAccessibleInterface(shownWindow), QAccessible::ListItem, rowNames);
    }
    for (const auto &row : rows)
        QVERIFY2(rowNames.contains(QLatin1String(row.name)), qPrintable(rowNames.join(QStringLiteral(", "))));
}

void QmlScreensTest::runTimeTextsFollowALanguageSwitch_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("event");
    QTest::addColumn<QString>("textOwner");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("source");
    // What happens while the screen runs, in its own words (evaluated in its scope).
    QTest::newRow("presenting refused") << QStringLiteral("MeetingView") << QStringLiteral("noticeShown = true")
                                        << QStringLiteral("meetingNotice") << QStringLiteral("text")
                                        << QStringLiteral("The room display did not let you present");
    QTest::newRow("remote control ended") << QStringLiteral("RemoteControlView")
                                          << QStringLiteral("endStatus = RemoteControlManager.Ended") << QString()
                                          << QStringLiteral("endMessage")
                                          << QStringLiteral("The room display ended control.");
    QTest::newRow("joining refused") << QStringLiteral("JoinPanel")
                                     << QStringLiteral("errorCode = Connection.MeetingFull")
                                     << QStringLiteral("errorText") << QStringLiteral("text")
                                     << QStringLiteral("The meeting is full. Ask the presenter to let someone leave, "
                                                       "then try again.");
}

void QmlScreensTest::runTimeTextsFollowALanguageSwitch()
{
    QFETCH(QString, type);
    QFETCH(QString, event);
    QFETCH(QString, textOwner);
    QFETCH(QString, property);
    QFETCH(QString, source);
    QQmlEngine engine;
    std::unique_ptr<QObject> root = load(engine, type);
    QVERIFY(root);
    QObject *shown = root->property("shownItem").value<QObject *>();
    QVERIFY(shown);
    QObject *owner = textOwner.isEmpty() ? shown : shown->findChild<QObject *>(textOwner);
    QVERIFY(owner);
    QQmlExpression happening(qmlContext(shown), shown, event);
    happening.evaluate();
    QVERIFY2(!happening.hasError(), qPrintable(happening.error().toString()));
    QCOMPARE(owner->property(property.toUtf8().constData()).toString(), source);

    QQmlExpression switching(qmlContext(root.get()), root.get(), QStringLiteral("TranslatorManager.language = \"Deutsch\""));
    // The choice is stored and the translator is the application's: the next case starts in English again.
    const auto backToEnglish = qScopeGuard([&root] {
        QQmlExpression(qmlContext(root.get()), root.get(), QStringLiteral("TranslatorManager.language = \"English\""))
            .evaluate();
    });
    switching.evaluate();
    QVERIFY2(!switching.hasError(), qPrintable(switching.error().toString()));
    const QString german = QCoreApplication::translate(type.toUtf8().constData(), source.toUtf8().constData());
    QVERIFY2(german != source, "the German translation is missing");
    QCOMPARE(owner->property(property.toUtf8().constData()).toString(), german);
}

// The statistics window in a meeting: the connection's state in words and
// one entry for each track and direction the session reports.
void QmlScreensTest::statisticsNameTheStateAndEveryTrack()
{
    orvel::StatisticsModel tracks;
    tracks.setReport(QStringLiteral("screen"), true, QStringLiteral("framesSent: 30 | "));
    tracks.setReport(QStringLiteral("audio"), true, QStringLiteral("packetsSent: 50 | "));
    tracks.setReport(QStringLiteral("audio"), false, QStringLiteral("packetReceived: 48 | "));
    QQmlPropertyMap session;
    session.insert(QStringLiteral("statistics"), QVariant::fromValue<QObject *>(&tracks));
    session.insert(QStringLiteral("stats"), false);
    session.insert(QStringLiteral("screenEnabled"), true);
    QQmlPropertyMap connection;
    connection.insert(QStringLiteral("status"), 5); // Connection::Initialized: in the meeting
    connection.insert(QStringLiteral("session"), QVariant::fromValue<QObject *>(&session));
    s_connection = &connection;
    const auto noMeeting = qScopeGuard([] { s_connection = nullptr; });

    QQmlEngine engine;
    std::unique_ptr<QObject> root = load(engine, QStringLiteral("StatisticsWindow"));
    QVERIFY(root);
    auto *window = qobject_cast<QQuickWindow *>(root->property("shownItem").value<QObject *>());
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window, 10000));
    // Looking asks the session for figures.
    QVERIFY(session.value(QStringLiteral("stats")).toBool());
    QObject *state = window->findChild<QObject *>(QStringLiteral("connectionState"));
    QVERIFY(state);
    QCOMPARE(state->property("text").toString(), QStringLiteral("Connection: in the meeting"));

    // The track titles shown, top to bottom (a list's entries are items, not QObject children).
    const auto titles = [window] {
        QStringList found;
        std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
            const QString text = item->property("text").toString();
            if (item->isVisible() && (text.endsWith(QLatin1String(", sent)")) || text.endsWith(QLatin1String(", received)"))))
                found.append(text);
            for (QQuickItem *child : item->childItems())
                walk(child);
        };
        walk(window->contentItem());
        return found;
    };
    QStringList shown;
    QTRY_VERIFY_WITH_TIMEOUT((shown = titles()).size() == 3, 5000);
    QCOMPARE(shown, (QStringList{QStringLiteral("Microphone (audio, sent)"), QStringLiteral("Screen (video, sent)"),
                                 QStringLiteral("Microphone (audio, received)")}));
}

void QmlScreensTest::passwordFieldsHandNoTypedTextToAssistiveTechnology_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("field");
    // The choice that shows the field, when it is not shown at once.
    QTest::addColumn<QString>("chooser");
    QTest::addColumn<QString>("name");
    QTest::newRow("pin") << QStringLiteral("PinPrompt") << QStringLiteral("pinField") << QString()
                         << QStringLiteral("PIN");
    QTest::newRow("proxy password") << QStringLiteral("ProxySettings") << QStringLiteral("proxyPasswordField")
                                    << QStringLiteral("proxyKindBox") << QStringLiteral("Password");
}

// A screen reader, or any AT-SPI client, reads a field through its value and
// its text interface: for a password field neither may give the typed text,
// while the field still says what it asks for.
void QmlScreensTest::passwordFieldsHandNoTypedTextToAssistiveTechnology()
{
    QFETCH(QString, type);
    QFETCH(QString, field);
    QFETCH(QString, chooser);
    QFETCH(QString, name);
    QAccessible::setActive(true);
    const auto inactive = qScopeGuard([] { QAccessible::setActive(false); });
    QQmlEngine engine;
    std::unique_ptr<QObject> root = load(engine, type);
    QVERIFY(root);
    auto *window = qobject_cast<QQuickWindow *>(root.get());
    QVERIFY(QTest::qWaitForWindowExposed(window, 10000));
    QObject *shown = root->property("shownItem").value<QObject *>();
    QVERIFY(shown);
    if (!chooser.isEmpty()) {
        QObject *choice = shown->findChild<QObject *>(chooser);
        QVERIFY(choice);
        // An HTTP proxy: its address, port, user and password.
        QVERIFY(choice->setProperty("currentIndex", 1));
    }
    auto *input = shown->findChild<QQuickItem *>(field);
    QVERIFY(input);
    QTRY_VERIFY_WITH_TIMEOUT(input->isVisible(), 5000);
    input->forceActiveFocus();
    QTRY_VERIFY_WITH_TIMEOUT(input->hasActiveFocus(), 5000);
    // What the field announces while typing reaches assistive technology too.
    static QStringList announced;
    announced.clear();
    QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler([](QAccessibleEvent *event) {
        if (auto *inserted = dynamic_cast<QAccessibleTextInsertEvent *>(event))
            announced << inserted->textInserted();
        else if (auto *updated = dynamic_cast<QAccessibleTextUpdateEvent *>(event))
            announced << updated->textInserted() << updated->textRemoved();
        else if (auto *removed = dynamic_cast<QAccessibleTextRemoveEvent *>(event))
            announced << removed->textRemoved();
        else if (auto *changed = dynamic_cast<QAccessibleValueChangeEvent *>(event))
            announced << changed->value().toString();
    });
    for (const char digit : {'1', '2', '3', '4'})
        QTest::keyClick(window, digit);
    QAccessible::installUpdateHandler(previous);
    // The program itself still gets what was typed.
    QCOMPARE(input->property("text").toString(), QStringLiteral("1234"));

    QAccessibleInterface *node = QAccessible::queryAccessibleInterface(input);
    QVERIFY(node);
    QVERIFY(node->state().passwordEdit);
    QCOMPARE(node->role(), QAccessible::EditableText);
    QVERIFY2(node->text(QAccessible::Name).contains(name) || node->text(QAccessible::Description).contains(name),
             qPrintable(node->text(QAccessible::Name) + QLatin1Char('|') + node->text(QAccessible::Description)));
    // One mask character for each typed one, so a screen reader can say how many were typed.
    QCOMPARE(node->text(QAccessible::Value).size(), 4);
    QStringList handedOut = announced;
    handedOut << node->text(QAccessible::Name) << node->text(QAccessible::Description)
              << node->text(QAccessible::Value);
    if (QAccessibleTextInterface *text = node->textInterface()) {
        handedOut << text->text(0, text->characterCount());
        int start = 0;
        int end = 0;
        handedOut << text->textAtOffset(0, QAccessible::LineBoundary, &start, &end);
        handedOut << text->textAtOffset(0, QAccessible::WordBoundary, &start, &end);
        handedOut << text->textAtOffset(1, QAccessible::CharBoundary, &start, &end);
        handedOut << text->textAfterOffset(0, QAccessible::CharBoundary, &start, &end);
        handedOut << text->textBeforeOffset(text->characterCount(), QAccessible::CharBoundary, &start, &end);
    }
    if (QAccessibleValueInterface *value = node->valueInterface())
        handedOut << value->currentValue().toString();
    for (const QString &handed : handedOut) {
        for (const QString &typed : {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")})
            QVERIFY2(!handed.contains(typed), qPrintable(QStringLiteral("typed text handed out: ") + handed));
    }
}

// A QApplication: the shared items' file dialog is a widget one.
CASTWELL_TEST_WIDGETS_MAIN(QmlScreensTest)
#include "QmlScreensTest.moc"
