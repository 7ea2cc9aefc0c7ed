// The keyboard in the program's own window, loaded in the test's process
// with a stand-in client (no meeting, no services): Tab through Settings and
// through a long list of room displays keeps the focused control inside the
// visible part of its scrolling area,
// Escape closes each popup whatever has the focus (a combo box too, its open
// list first), and a meeting lost with the network is joined again when
// the network monitor reports it back.
#include "QmlTypes.h"
#include "SettingsManager.h"

#include "TestMain.h"

#include <QQmlAbstractUrlInterceptor>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <memory>

namespace {

// The network monitor as the window sees it: only whether the network is up.
class StandInSystem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool online READ online NOTIFY onlineChanged)
public:
    bool online() const { return m_online; }
    void setOnline(bool online)
    {
        if (online == m_online)
            return;
        m_online = online;
        emit onlineChanged();
    }
signals:
    void onlineChanged();

private:
    bool m_online = true;
};

// A connection that has left its meeting: it only reports errors.
class StandInConnection : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int status READ status CONSTANT)
    Q_PROPERTY(bool inLobby READ inLobby CONSTANT)
public:
    int status() const { return 0; }
    bool inLobby() const { return false; }
signals:
    void connectionError(int code);
};

// The client: what the window asks of it is recorded.
class StandInClient : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *connection READ connection CONSTANT)
    Q_PROPERTY(QObject *settings READ settings CONSTANT)
    Q_PROPERTY(QObject *system READ system CONSTANT)
    Q_PROPERTY(QObject *devices READ nothing CONSTANT)
    Q_PROPERTY(QObject *version READ nothing CONSTANT)
    Q_PROPERTY(QObject *config READ nothing CONSTANT)
    Q_PROPERTY(QString googleEmail READ googleEmail CONSTANT)
public:
    QObject *connection() { return &m_connection; }
    QObject *settings() const { return orvel::SettingsManager::instance(); }
    QObject *system() { return &m_system; }
    QObject *nothing() const { return nullptr; }
    QString googleEmail() const { return QString(); }

    Q_INVOKABLE void open() {}
    Q_INVOKABLE void close() {}
    Q_INVOKABLE void cancelJoin() {}
    Q_INVOKABLE void disconnectFromMeeting() {}
    Q_INVOKABLE void startConnectionProcess(const QString &name, const QString &sessionId)
    {
        joins.append(name + QLatin1Char('/') + sessionId);
    }

    StandInSystem m_system;
    StandInConnection m_connection;
    QStringList joins;

signals:
    void closed();
    void broadcastAvailable();
    void exitedMeeting();
    void joinedMeeting();
    void googleOpenUrl(const QString &url);
};

StandInClient *s_client = nullptr;

// The Google sign-in window is a web view, whose engine must start before
// the application does; nothing here signs in, so it is stood in for.
class WithoutWebView : public QQmlAbstractUrlInterceptor
{
public:
    explicit WithoutWebView(const QString &folder)
        : m_standIn(QUrl::fromLocalFile(folder + QStringLiteral("/GoogleSignIn.qml")))
    {
        QFile file(m_standIn.toLocalFile());
        if (file.open(QIODevice::WriteOnly))
            file.write("import QtQml 2.15\nQtObject { function start(url) {} }\n");
    }
    QUrl intercept(const QUrl &url, DataType type) override
    {
        return type == QmlFile && url.path().endsWith(QLatin1String("/GoogleSignIn.qml")) ? m_standIn : url;
    }

private:
    QUrl m_standIn;
};

// Every item under root, depth first.
void collect(QQuickItem *root, QList<QQuickItem *> &items)
{
    items.append(root);
    for (QQuickItem *child : root->childItems())
        collect(child, items);
}

} // namespace

class PopupKeysTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void tabKeepsTheFocusedSettingInView();
    void tabKeepsTheFocusedRoomDisplayInView();
    void escapeClosesEachPopup_data();
    void escapeClosesEachPopup();
    void aLostMeetingIsJoinedAgainWhenTheNetworkIsBack();
    void aNetworkThatStayedUpJoinsNothing();

private:
    QQuickItem *item(const QString &name) const;
    QObject *popup(const QString &name) const;
    void evaluate(const QString &expression);
    int value(const QString &expression);
    void press(QWindow *window, int key);

    QTemporaryDir m_standIns;
    std::unique_ptr<WithoutWebView> m_withoutWebView;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QObject> m_root;
    QQuickWindow *m_window = nullptr;
};

void PopupKeysTest::initTestCase()
{
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    orvel::registerQmlTypes();
    QVERIFY(m_standIns.isValid());
    m_withoutWebView = std::make_unique<WithoutWebView>(m_standIns.path());
    qmlRegisterSingletonType<StandInClient>("Orvel", 1, 0, "Client", [](QQmlEngine *engine, QJSEngine *) -> QObject * {
        s_client = new StandInClient;
        s_client->setParent(engine);
        return s_client;
    });
}

void PopupKeysTest::init()
{
    m_engine = std::make_unique<QQmlEngine>();
    m_engine->setUrlInterceptor(m_withoutWebView.get());
    QQmlComponent component(m_engine.get(), QUrl(QStringLiteral("qrc:/qml/main.qml")));
    m_root.reset(component.create());
    QVERIFY2(m_root, qPrintable(component.errorString()));
    m_window = qobject_cast<QQuickWindow *>(m_root.get());
    QVERIFY(m_window);
    m_window->resize(1280, 720);
    m_window->requestActivate();
    QVERIFY(QTest::qWaitForWindowExposed(m_window, 10000));
    QVERIFY(s_client);
}

void PopupKeysTest::cleanup()
{
    m_root.reset();
    m_engine.reset();
    s_client = nullptr;
    m_window = nullptr;
}

QQuickItem *PopupKeysTest::item(const QString &name) const
{
    QList<QQuickItem *> items;
    collect(m_window->contentItem(), items);
    for (QQuickItem *candidate : items) {
        if (candidate->objectName() == name)
            return candidate;
    }
    return nullptr;
}

QObject *PopupKeysTest::popup(const QString &name) const
{
    return m_root->findChild<QObject *>(name);
}

void PopupKeysTest::evaluate(const QString &expression)
{
    QQmlExpression run(qmlContext(m_root.get()), m_root.get(), expression);
    run.evaluate();
    QVERIFY2(!run.hasError(), qPrintable(run.error().toString()));
}

int PopupKeysTest::value(const QString &expression)
{
    QQmlExpression run(qmlContext(m_root.get()), m_root.get(), expression);
    const QVariant result = run.evaluate();
    return run.hasError() ? -1 : result.toInt();
}

void PopupKeysTest::press(QWindow *window, int key)
{
    QTest::keyClick(window, Qt::Key(key));
    QTest::qWait(50);
}

// Every control Tab reaches in Settings lies inside the scrolling area's
// visible part, also those far below its first screen.
void PopupKeysTest::tabKeepsTheFocusedSettingInView()
{
    // Short enough that the last controls start out of view.
    m_window->resize(1024, 480);
    QTRY_COMPARE_WITH_TIMEOUT(m_window->contentItem()->height(), 480.0, 5000);
    evaluate(QStringLiteral("settingsPanel.open()"));
    QObject *settings = popup(QStringLiteral("settingsPanel"));
    QVERIFY(settings);
    QTRY_VERIFY_WITH_TIMEOUT(settings->property("opened").toBool(), 5000);
    QQuickItem *scroller = item(QStringLiteral("settingsScroller"));
    QVERIFY(scroller);
    QQuickItem *area = scroller->property("contentItem").value<QQuickItem *>();
    QVERIFY(area);
    QVERIFY2(area->property("contentHeight").toReal() > area->height(),
             "Settings fit the window: nothing to scroll");
    const auto inView = [area](QQuickItem *control) {
        const QRectF shown = area->mapRectToScene(QRectF(0, 0, area->width(), area->height()))
                                 .intersected(QRectF(QPointF(0, 0), area->window()->size()));
        return shown.contains(control->mapRectToScene(QRectF(0, 0, control->width(), control->height())));
    };

    QStringList reached;
    bool reachedTheEnd = false;
    for (int step = 0; step < 40 && !reachedTheEnd; ++step) {
        press(m_window, Qt::Key_Tab);
        QQuickItem *focused = m_window->activeFocusItem();
        QVERIFY(focused);
        QTRY_VERIFY2_WITH_TIMEOUT(inView(focused),
                                  qPrintable(QStringLiteral("%1 (%2) outside the visible area after %3")
                                                 .arg(focused->objectName(),
                                                      QString::fromLatin1(focused->metaObject()->className()),
                                                      reached.join(QLatin1Char(' ')))),
                                  3000);
        reached.append(focused->objectName());
        reachedTheEnd = focused->objectName() == QLatin1String("closeSettingsButton");
    }
    QVERIFY2(reachedTheEnd, qPrintable(reached.join(QLatin1Char(' '))));
    QVERIFY(area->property("contentY").toReal() > 0);
    // Back up with Shift+Tab: the first controls come into view again.
    for (int step = 0; step < 40 && m_window->activeFocusItem()->objectName() != QLatin1String("languageBox"); ++step) {
        QTest::keyClick(m_window, Qt::Key_Backtab, Qt::ShiftModifier);
        QQuickItem *focused = m_window->activeFocusItem();
        QTRY_VERIFY2_WITH_TIMEOUT(inView(focused), qPrintable(focused->objectName()), 3000);
    }
    QCOMPARE(m_window->activeFocusItem()->objectName(), QStringLiteral("languageBox"));
}

// Many remembered room displays: Tab down their Forget buttons scrolls the
// list so the focused one shows, down to the page's Close.
void PopupKeysTest::tabKeepsTheFocusedRoomDisplayInView()
{
    QObject *page = popup(QStringLiteral("roomDisplaysPage"));
    QVERIFY(page);
    QMetaObject::invokeMethod(page, "open");
    QTRY_VERIFY_WITH_TIMEOUT(page->property("opened").toBool(), 5000);
    QQmlExpression remembering(qmlContext(page), page,
                               QStringLiteral("receivers = Array.from({length: 80}, (_, i) => "
                                              "({name: \"Room \" + i, sessionId: String(100000 + i)}))"));
    remembering.evaluate();
    QVERIFY2(!remembering.hasError(), qPrintable(remembering.error().toString()));
    QQuickItem *list = item(QStringLiteral("roomDisplaysList"));
    QVERIFY(list);
    QTRY_VERIFY_WITH_TIMEOUT(list->property("contentHeight").toReal() > list->height() * 2, 5000);
    QQuickItem *first = item(QStringLiteral("forgetReceiverButton"));
    QVERIFY(first);
    first->forceActiveFocus(Qt::TabFocusReason);
    const auto inView = [list](QQuickItem *control) {
        const QRectF shown = list->mapRectToScene(QRectF(0, 0, list->width(), list->height()));
        return shown.contains(control->mapRectToScene(QRectF(0, 0, control->width(), control->height())));
    };
    QStringList reached;
    for (int step = 0; step < 200; ++step) {
        press(m_window, Qt::Key_Tab);
        QQuickItem *focused = m_window->activeFocusItem();
        QVERIFY(focused);
        if (focused->objectName() == QLatin1String("closeRoomDisplaysButton"))
            break;
        QCOMPARE(focused->objectName(), QStringLiteral("forgetReceiverButton"));
        QTRY_VERIFY2_WITH_TIMEOUT(inView(focused), qPrintable(QStringLiteral("Forget button %1 out of view").arg(reached.size() + 2)), 3000);
        reached.append(focused->objectName());
    }
    QCOMPARE(m_window->activeFocusItem()->objectName(), QStringLiteral("closeRoomDisplaysButton"));
    // Past the first screenful of the list.
    QVERIFY2(list->property("contentY").toReal() > list->height(), qPrintable(QString::number(reached.size())));
}

void PopupKeysTest::escapeClosesEachPopup_data()
{
    QTest::addColumn<QString>("popup");
    QTest::addColumn<bool>("fromSettings");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<bool>("listOpen");
    // The popup's name, whether it opens over Settings, the control given
    // the focus (none: the one it gives itself) and whether that combo box's
    // list is open first (its first Escape closes only the list).
    QTest::newRow("settings") << QStringLiteral("settingsPanel") << false << QString() << false;
    QTest::newRow("settings, combo box focused")
        << QStringLiteral("settingsPanel") << false << QStringLiteral("resolutionBox") << false;
    QTest::newRow("settings, combo box list open")
        << QStringLiteral("settingsPanel") << false << QStringLiteral("languageBox") << true;
    QTest::newRow("devices, combo box focused")
        << QStringLiteral("devicesPage") << true << QStringLiteral("microphoneBox") << false;
    QTest::newRow("room displays") << QStringLiteral("roomDisplaysPage") << true << QString() << false;
    QTest::newRow("shared items") << QStringLiteral("sharedItemsPanel") << false << QString() << false;
    QTest::newRow("source picker") << QStringLiteral("sourceDialog") << false << QString() << false;
    QTest::newRow("about") << QStringLiteral("aboutBox") << false << QString() << false;
    QTest::newRow("statistics, nothing focused") << QStringLiteral("statisticsWindow") << false
                                                 << QStringLiteral("statisticsWindow") << false;
}

void PopupKeysTest::escapeClosesEachPopup()
{
    QFETCH(QString, popup);
    QFETCH(bool, fromSettings);
    QFETCH(QString, focused);
    QFETCH(bool, listOpen);
    if (fromSettings) {
        QObject *settings = this->popup(QStringLiteral("settingsPanel"));
        QVERIFY(settings);
        QMetaObject::invokeMethod(settings, "open");
        QTRY_VERIFY_WITH_TIMEOUT(settings->property("opened").toBool(), 5000);
    }
    QObject *shown = this->popup(popup);
    QVERIFY2(shown, qPrintable(popup));
    auto *ownWindow = qobject_cast<QQuickWindow *>(shown);
    QWindow *keysTo = m_window;
    if (ownWindow) {
        ownWindow->show();
        ownWindow->requestActivate();
        QVERIFY(QTest::qWaitForWindowExposed(ownWindow, 10000));
        keysTo = ownWindow;
    } else {
        QMetaObject::invokeMethod(shown, "open");
        QTRY_VERIFY_WITH_TIMEOUT(shown->property("opened").toBool(), 5000);
    }
    if (ownWindow && !focused.isEmpty()) {
        // No control in the window has the focus.
        if (QQuickItem *control = ownWindow->activeFocusItem())
            control->setFocus(false);
        QVERIFY(!ownWindow->activeFocusItem() || ownWindow->activeFocusItem() == ownWindow->contentItem());
    } else if (!focused.isEmpty()) {
        QQuickItem *control = item(focused);
        QVERIFY2(control, qPrintable(focused));
        control->forceActiveFocus(Qt::TabFocusReason);
        QVERIFY(control->hasActiveFocus());
        if (listOpen) {
            press(keysTo, Qt::Key_Space);
            QObject *list = control->property("popup").value<QObject *>();
            QVERIFY(list);
            QTRY_VERIFY_WITH_TIMEOUT(list->property("opened").toBool(), 5000);
            press(keysTo, Qt::Key_Escape);
            QTRY_VERIFY_WITH_TIMEOUT(!list->property("visible").toBool(), 5000);
            QVERIFY(shown->property("visible").toBool());
        }
    }
    press(keysTo, Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!shown->property("visible").toBool(), 5000);
    if (fromSettings) {
        // Back on Settings, which the next Escape closes.
        QObject *settings = this->popup(QStringLiteral("settingsPanel"));
        QVERIFY(settings->property("visible").toBool());
        press(m_window, Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!settings->property("visible").toBool(), 5000);
    }
}

// The meeting was lost while the network went away: when it is back the
// join starts again, with what the join panel holds.
void PopupKeysTest::aLostMeetingIsJoinedAgainWhenTheNetworkIsBack()
{
    evaluate(QStringLiteral("joinPanel.busy = false"));
    QQuickItem *sessionId = item(QStringLiteral("sessionIdField"));
    QVERIFY(sessionId);
    sessionId->setProperty("text", QStringLiteral("123456"));
    s_client->m_system.setOnline(false);
    emit s_client->m_connection.connectionError(value(QStringLiteral("Connection.MeetingLost")));
    QCOMPARE(item(QStringLiteral("joinButton"))->property("text").toString(), QStringLiteral("Rejoin"));
    QVERIFY(s_client->joins.isEmpty());
    s_client->m_system.setOnline(true);
    QCOMPARE(s_client->joins.size(), 1);
    QVERIFY2(s_client->joins.first().endsWith(QLatin1String("/123456")), qPrintable(s_client->joins.first()));
    // Up again and again: one join, not one per report.
    s_client->m_system.setOnline(false);
    s_client->m_system.setOnline(true);
    QCOMPARE(s_client->joins.size(), 1);
}

// Network reports with no lost meeting, or a meeting refused rather than
// lost, start no join.
void PopupKeysTest::aNetworkThatStayedUpJoinsNothing()
{
    s_client->m_system.setOnline(false);
    s_client->m_system.setOnline(true);
    QVERIFY(s_client->joins.isEmpty());
    s_client->m_system.setOnline(false);
    emit s_client->m_connection.connectionError(value(QStringLiteral("Connection.SocketError")));
    s_client->m_system.setOnline(true);
    QVERIFY(s_client->joins.isEmpty());
}

CASTWELL_TEST_WIDGETS_MAIN(PopupKeysTest)
#include "PopupKeysTest.moc"
