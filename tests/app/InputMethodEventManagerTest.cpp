#include "InputMethodEventManager.h"

#include "LogCapture.h"
#include "TestMain.h"

#include <QGuiApplication>
#include <QSignalSpy>

using orvel::InputMethodEventManager;

class InputMethodEventManagerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void queryIsLoggedAndAnsweredAsByAnItem_data();
    void queryIsLoggedAndAnsweredAsByAnItem();
    void reachableThroughItsMetaObject();
};

void InputMethodEventManagerTest::queryIsLoggedAndAnsweredAsByAnItem_data()
{
    QTest::addColumn<int>("query");
    QTest::addColumn<bool>("acceptsInputMethod");
    QTest::addColumn<QVariant>("argument");
    QTest::addColumn<QString>("logged");
    QTest::newRow("enabled, accepting") << int(Qt::ImEnabled) << true << QVariant() << QStringLiteral("ImEnabled");
    QTest::newRow("enabled, not accepting") << int(Qt::ImEnabled) << false << QVariant() << QStringLiteral("ImEnabled");
    QTest::newRow("hints") << int(Qt::ImHints) << true << QVariant(3) << QStringLiteral("ImHints 3");
    QTest::newRow("clip rectangle") << int(Qt::ImInputItemClipRectangle) << true << QVariant(QStringLiteral("x"))
                                    << QStringLiteral("ImInputItemClipRectangle x");
}

// Whatever it is asked, it answers as a plain item with the same flags, and
// the log says what was asked.
void InputMethodEventManagerTest::queryIsLoggedAndAnsweredAsByAnItem()
{
    QFETCH(int, query);
    QFETCH(bool, acceptsInputMethod);
    QFETCH(QVariant, argument);
    QFETCH(QString, logged);
    InputMethodEventManager manager;
    QQuickItem plain;
    for (QQuickItem *item : {static_cast<QQuickItem *>(&manager), &plain}) {
        item->setFlag(QQuickItem::ItemAcceptsInputMethod, acceptsInputMethod);
        item->setSize(QSizeF(120, 40));
    }

    CastwellTest::LogCapture log;
    const QVariant answer = manager.inputMethodQuery(Qt::InputMethodQuery(query), argument);
    QCOMPARE(answer, plain.inputMethodQuery(Qt::InputMethodQuery(query)));
    const QStringList lines = log.linesContaining(QStringLiteral("inputMethodQuery"));
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().contains(logged), qPrintable(lines.first()));
}

// QML and Qt's input-method plumbing reach it by name.
void InputMethodEventManagerTest::reachableThroughItsMetaObject()
{
    InputMethodEventManager manager;
    manager.setFlag(QQuickItem::ItemAcceptsInputMethod, true);
    QVariant answer;
    QVERIFY(QMetaObject::invokeMethod(&manager, "inputMethodQuery", Q_RETURN_ARG(QVariant, answer),
                                      Q_ARG(Qt::InputMethodQuery, Qt::ImEnabled), Q_ARG(QVariant, QVariant(1))));
    QCOMPARE(answer, QVariant(true));
    QVERIFY(QMetaObject::invokeMethod(&manager, "inputMethodQuery", Q_RETURN_ARG(QVariant, answer),
                                      Q_ARG(Qt::InputMethodQuery, Qt::ImEnabled)));
    QCOMPARE(answer, QVariant(true));

    QSignalSpy committed(&manager, SIGNAL(commitedText(QString)));
    QVERIFY(committed.isValid());
    Q_EMIT manager.commitedText(QStringLiteral("ß"));
    QCOMPARE(committed.first().first().toString(), QStringLiteral("ß"));
}

CASTWELL_TEST_GUI_MAIN(InputMethodEventManagerTest)
#include "InputMethodEventManagerTest.moc"
