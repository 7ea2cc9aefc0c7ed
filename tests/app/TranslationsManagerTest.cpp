/*
 * Tests how TranslationsManager picks the language at start, lists the languages and switches
 * between them while QML is showing, and checks that the translation sources are complete. Each
 * test of a manager first calls loadLanguagesFor, which fills the list and chooses the language,
 * and only then looks at results or calls setLanguage. The saved language code is kept in the
 * SettingsManager singleton, so init clears it before each row. Analytics events are watched on
 * another singleton, with spies created just before the action under test.
 */
#include "AnalyticsManager.h"
#include "SettingsManager.h"
#include "TranslationsManager.h"

#include "SignalWait.h"
#include "TestMain.h"

#include <QDirIterator>
#include <QDomDocument>
#include <QQmlComponent>
#include <QQmlEngine>

using orvel::SettingsManager;
using orvel::TranslationsManager;
using orvel::client::AnalyticsManager;


class TranslationsManagerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void startLanguage_data();
    void startLanguage();
    void languagesAreListedInCodeOrder();
    void everyLanguageIsNamedInItself_data();
    void everyLanguageIsNamedInItself();
    void setLanguageStoresAppliesAndRetranslates();
    void setLanguageIgnoresUnknownAndCurrentNames_data();
    void setLanguageIgnoresUnknownAndCurrentNames();
    void everyTranslationIsFinished();
};

void TranslationsManagerTest::init()
{
    SettingsManager::instance()->setApplicationLanguage(QString());
}

// Saved codes use lower case and a hyphen ("nn-no"), system names the locale form with an
// underscore ("de_DE"); both have to lead to the same table.
void TranslationsManagerTest::startLanguage_data()
{
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("language");
    QTest::newRow("system de_DE") << QString() << QStringLiteral("de_DE") << QStringLiteral("Deutsch");
    // The whole code has to match: "fr_CA" does not settle for "fr-fr" but falls back to English.
    QTest::newRow("system fr_CA has no file") << QString() << QStringLiteral("fr_CA") << QStringLiteral("English");
    QTest::newRow("system ja_JP") << QString() << QStringLiteral("ja_JP") << QStringLiteral("日本語");
    QTest::newRow("saved beats system") << QStringLiteral("nn-no") << QStringLiteral("de_DE")
                                        << QStringLiteral("Norsk Nynorsk");
    // A saved code missing from the table counts as no choice at all, so the system's "sv_SE"
    // decides.
    QTest::newRow("unknown saved code: system decides") << QStringLiteral("xx-yy") << QStringLiteral("sv_SE")
                                                        << QStringLiteral("Svenska");
    QTest::newRow("nothing known") << QStringLiteral("xx-yy") << QStringLiteral("C") << QStringLiteral("English");
}

void TranslationsManagerTest::startLanguage()
{
    QFETCH(QString, saved);
    QFETCH(QString, system);
    QFETCH(QString, language);
    SettingsManager::instance()->setApplicationLanguage(saved);
    QSignalSpy events(AnalyticsManager::instance(), &AnalyticsManager::eventSent);
    // With no QML engine there is nothing to retranslate, and loading must still work.
    TranslationsManager manager(nullptr);
    QSignalSpy changed(&manager, &TranslationsManager::languageChanged);
    // The system locale is passed in instead of being read from the machine, so the rows give the
    // same result everywhere.
    manager.loadLanguagesFor(system);
    QCOMPARE(manager.language(), language);
    QCOMPARE(changed.count(), 1);
    // Picking the start language stores nothing and reports nothing.
    QCOMPARE(SettingsManager::instance()->applicationLanguage(), saved);
    QCOMPARE(events.count(), 0);
}

void TranslationsManagerTest::languagesAreListedInCodeOrder()
{
    TranslationsManager manager(nullptr);
    manager.loadLanguagesFor(QStringLiteral("en_GB"));
    // The count has to agree with the names listed in everyLanguageIsNamedInItself_data and with
    // the number of files in everyTranslationIsFinished. Adding a language means changing all
    // three.
    QCOMPARE(manager.languages().size(), 29);
    // The order follows the codes and not the names: "ca-es" sorts first and "zh-tw" last.
    QCOMPARE(manager.languages().first(), QStringLiteral("Català"));
    QCOMPARE(manager.languages().last(), QStringLiteral("繁體中文"));
    QCOMPARE(manager.languages(), TranslationsManager::languageTable().values());
    // A second load lists each language once.
    manager.loadLanguagesFor(QStringLiteral("en_GB"));
    QCOMPARE(manager.languages().size(), 29);
}

void TranslationsManagerTest::everyLanguageIsNamedInItself_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    // Written out here rather than read from languageTable, so that a wrong name in the table is
    // caught instead of compared with itself.
    const QList<std::pair<const char *, const char *>> names{
        {"ca-es", "Català"}, {"cs-cz", "Čeština"}, {"da-dk", "Dansk"}, {"de-de", "Deutsch"},
        {"el-gr", "Ελληνικά"}, {"en-gb", "English"}, {"es-es", "Español"}, {"et-ee", "Eesti"},
        {"fi-fi", "Suomi"}, {"fr-fr", "Français"}, {"hu-hu", "Magyar"}, {"it-it", "Italiano"},
        {"ja-jp", "日本語"}, {"lt-lt", "Lietuvių"}, {"nb-no", "Norsk Bokmål"}, {"nl-nl", "Nederlands"},
        {"nn-no", "Norsk Nynorsk"}, {"pl-pl", "Polski"}, {"pt-pt", "Português"}, {"ro-ro", "Română"},
        {"ru-ru", "Русский"}, {"sk-sk", "Slovenčina"}, {"sl-si", "Slovenščina"}, {"sv-se", "Svenska"},
        {"tr-tr", "Türkçe"}, {"uk-ua", "Українська"}, {"vi-vn", "Tiếng Việt"}, {"zh-cn", "简体中文"},
        {"zh-tw", "繁體中文"},
    };
    // Codes are plain ASCII and also serve as row names; the display names need decoding from
    // UTF-8.
    for (const auto &[code, name] : names)
        QTest::newRow(code) << QString::fromLatin1(code) << QString::fromUtf8(name);
}

// The list shows each language as its speakers write it ("Polski", not an adjective).
void TranslationsManagerTest::everyLanguageIsNamedInItself()
{
    QFETCH(QString, code);
    QFETCH(QString, name);
    TranslationsManager manager(nullptr);
    manager.loadLanguagesFor(QStringLiteral("en_GB"));
    QVERIFY(manager.languages().contains(name));
    // Looks the table up backwards, from name to code. That gives a definite answer only as long
    // as no two languages share a name.
    QCOMPARE(TranslationsManager::languageTable().key(name), code);
}

void TranslationsManagerTest::setLanguageStoresAppliesAndRetranslates()
{
    // Declared before the manager and the component, so that it is destroyed after both of them.
    QQmlEngine engine;
    TranslationsManager manager(&engine);
    manager.loadLanguagesFor(QStringLiteral("en_GB"));
    QQmlComponent component(&engine);
    // The URL matters although no file is read from it: qsTr takes its context from the file's
    // base name, so "Join" is looked up under JoinPanel.
    component.setData("import QtQuick 2.15\nQtObject { property string label: qsTr(\"Join\") }",
                      QUrl(QStringLiteral("qrc:/qml/JoinPanel.qml")));
    std::unique_ptr<QObject> object(component.create());
    // Reports a QML error as such, before the property is read through a null pointer.
    QVERIFY2(object, qPrintable(component.errorString()));
    // The starting text in English. Without it, the German text at the end would not prove that a
    // switch took place.
    QCOMPARE(object->property("label").toString(), QStringLiteral("Join"));

    // Created after loading, so only the event caused by setLanguage is counted.
    QSignalSpy events(AnalyticsManager::instance(), &AnalyticsManager::eventSent);
    manager.setLanguage(QStringLiteral("Deutsch"));
    QCOMPARE(manager.language(), QStringLiteral("Deutsch"));
    QCOMPARE(SettingsManager::instance()->applicationLanguage(), QStringLiteral("de-de"));
    QCOMPARE(events.count(), 1);
    QCOMPARE(events.first().first().value<orvel::cwanalytics::CWAnalyticsEvent::CWEvent>(),
             orvel::cwanalytics::CWAnalyticsEvent::LanguageChanged);
    // The object is the one created before the switch, so its binding must have been evaluated
    // again for the text to change.
    QCOMPARE(object->property("label").toString(), QStringLiteral("Beitreten"));
}

void TranslationsManagerTest::setLanguageIgnoresUnknownAndCurrentNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("current") << QStringLiteral("English");
    QTest::newRow("not in the table") << QStringLiteral("Klingon");
    // setLanguage expects the displayed name. The code "de-de" is in the table, but only as a key,
    // so it is ignored.
    QTest::newRow("a code, not a name") << QStringLiteral("de-de");
}

void TranslationsManagerTest::setLanguageIgnoresUnknownAndCurrentNames()
{
    QFETCH(QString, name);
    TranslationsManager manager(nullptr);
    manager.loadLanguagesFor(QStringLiteral("en_GB"));
    // Attached after loading, which raises languageChanged once by itself.
    QSignalSpy changed(&manager, &TranslationsManager::languageChanged);
    QSignalSpy events(AnalyticsManager::instance(), &AnalyticsManager::eventSent);
    manager.setLanguage(name);
    QCOMPARE(manager.language(), QStringLiteral("English"));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(events.count(), 0);
    // Still as init left it: an ignored name must not reach the settings, not even when it is the
    // current language.
    QCOMPARE(SettingsManager::instance()->applicationLanguage(), QString());
}

void TranslationsManagerTest::everyTranslationIsFinished()
{
    int files = 0;
    // The folder comes from a compile-time definition, so the .ts sources are read directly and
    // not the translations built from them.
    QDirIterator it(QStringLiteral(CASTWELL_TRANSLATION_SOURCES), {QStringLiteral("*.ts")}, QDir::Files);
    while (it.hasNext()) {
        QFile file(it.next());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QDomDocument document;
        QVERIFY2(document.setContent(&file), qPrintable(file.fileName()));
        ++files;
        const QDomNodeList messages = document.elementsByTagName(QStringLiteral("message"));
        // A file without messages would pass the loop below unchecked.
        QVERIFY(messages.size() > 0);
        for (int i = 0; i < messages.size(); ++i) {
            const QDomElement message = messages.at(i).toElement();
            const QDomElement translation = message.firstChildElement(QStringLiteral("translation"));
            const QString source = message.firstChildElement(QStringLiteral("source")).text();
            // Qt Linguist marks unfinished and vanished entries with a type attribute and leaves
            // it off finished ones, so its presence alone is a failure, even if some text is
            // there.
            QVERIFY2(!translation.isNull() && !translation.hasAttribute(QStringLiteral("type"))
                             && !translation.text().isEmpty(),
                     qPrintable(QStringLiteral("%1: \"%2\" is not translated").arg(it.fileName(), source)));
        }
    }
    // Also catches a wrong folder, where the loop would run zero times and nothing would have been
    // checked.
    QCOMPARE(files, 29);
}

CASTWELL_TEST_GUI_MAIN(TranslationsManagerTest)
#include "TranslationsManagerTest.moc"
