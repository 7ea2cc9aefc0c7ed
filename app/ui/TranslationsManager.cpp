/*
 * Turns the .qm files built into the program into a list of native language names and keeps one of
 * them installed in the application. Loading fills m_files, which leads from native name to file
 * path, and then applies the start language. A later change by name is turned back into a code,
 * stored and applied by the same method. Applying works from m_files alone, so loading has to come
 * first.
 */
#include "TranslationsManager.h"

#include "AnalyticsManager.h"
#include "SettingsManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QQmlEngine>

namespace orvel {

namespace {

const QString translationsFolder = QStringLiteral(":/translations");

// The code in a file name "clientdesktopbase_de-de.qm": after the last "_", up to the next ".".
QString codeOfFile(const QString &path)
{
    // With ":/translations/clientdesktopbase_de-de.qm" this leaves "de-de.qm", and the next line
    // leaves "de-de". Without an underscore lastIndexOf gives -1, so mid(0) keeps the whole path.
    const QString afterUnderscore = path.mid(path.lastIndexOf(QLatin1Char('_')) + 1);
    return afterUnderscore.left(afterUnderscore.indexOf(QLatin1Char('.')));
}

} // namespace

TranslationsManager::TranslationsManager(QQmlEngine *engine, QObject *parent)
    : QObject(parent)
    , m_engine(engine)
{
}

TranslationsManager::~TranslationsManager()
{
    // The application holds just a pointer to m_translator, so it has to let go of it before the
    // member is destroyed.
    if (m_installed)
        QCoreApplication::removeTranslator(&m_translator);
}

const QMap<QString, QString> &TranslationsManager::languageTable()
{
    // Keys must be lower case with a hyphen, because file codes and the converted locale name are
    // compared with them exactly. The native names must stay distinct, as setLanguage looks a code
    // up by its name.
    static const QMap<QString, QString> table{
        {QStringLiteral("ca-es"), QStringLiteral("Català")},
        {QStringLiteral("cs-cz"), QStringLiteral("Čeština")},
        {QStringLiteral("da-dk"), QStringLiteral("Dansk")},
        {QStringLiteral("de-de"), QStringLiteral("Deutsch")},
        {QStringLiteral("el-gr"), QStringLiteral("Ελληνικά")},
        {QStringLiteral("en-gb"), QStringLiteral("English")},
        {QStringLiteral("es-es"), QStringLiteral("Español")},
        {QStringLiteral("et-ee"), QStringLiteral("Eesti")},
        {QStringLiteral("fi-fi"), QStringLiteral("Suomi")},
        {QStringLiteral("fr-fr"), QStringLiteral("Français")},
        {QStringLiteral("hu-hu"), QStringLiteral("Magyar")},
        {QStringLiteral("it-it"), QStringLiteral("Italiano")},
        {QStringLiteral("ja-jp"), QStringLiteral("日本語")},
        {QStringLiteral("lt-lt"), QStringLiteral("Lietuvių")},
        {QStringLiteral("nb-no"), QStringLiteral("Norsk Bokmål")},
        {QStringLiteral("nl-nl"), QStringLiteral("Nederlands")},
        {QStringLiteral("nn-no"), QStringLiteral("Norsk Nynorsk")},
        {QStringLiteral("pl-pl"), QStringLiteral("Polski")},
        {QStringLiteral("pt-pt"), QStringLiteral("Português")},
        {QStringLiteral("ro-ro"), QStringLiteral("Română")},
        {QStringLiteral("ru-ru"), QStringLiteral("Русский")},
        {QStringLiteral("sk-sk"), QStringLiteral("Slovenčina")},
        {QStringLiteral("sl-si"), QStringLiteral("Slovenščina")},
        {QStringLiteral("sv-se"), QStringLiteral("Svenska")},
        {QStringLiteral("tr-tr"), QStringLiteral("Türkçe")},
        {QStringLiteral("uk-ua"), QStringLiteral("Українська")},
        {QStringLiteral("vi-vn"), QStringLiteral("Tiếng Việt")},
        {QStringLiteral("zh-cn"), QStringLiteral("简体中文")},
        {QStringLiteral("zh-tw"), QStringLiteral("繁體中文")},
    };
    return table;
}

QStringList TranslationsManager::translationFiles()
{
    const QDir folder(translationsFolder);
    QStringList paths;
    // The sort by file name also sets the order in which the languages are listed.
    const auto names = folder.entryList({QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
    for (const QString &name : names)
        paths.append(folder.filePath(name));
    return paths;
}

void TranslationsManager::loadLanguages()
{
    loadLanguagesFor(QLocale::system().name());
}

void TranslationsManager::loadLanguagesFor(const QString &systemLocaleName)
{
    const QStringList files = translationFiles();
    const QString saved = SettingsManager::instance()->applicationLanguage();
    // A saved code counts only while the table still has it. Otherwise "de_DE" becomes "de-de" to
    // match the form of the table's keys.
    const QString wanted = !saved.isEmpty() && languageTable().contains(saved)
            ? saved
            : QString(systemLocaleName).replace(QLatin1Char('_'), QLatin1Char('-')).toLower();

    // A second call lists the files afresh rather than naming each language twice.
    m_languages.clear();
    m_files.clear();
    // This stays the choice when no file carries the wanted code: "en_US" becomes "en-us", which
    // the table lacks, so without such a file the start language is "English".
    QString startLanguage = languageTable().value(defaultCode());
    for (const QString &path : files) {
        const QString code = codeOfFile(path);
        const QString name = languageTable().value(code);
        m_files.insert(name, path);
        m_languages.append(name);
        if (code == wanted)
            startLanguage = name;
    }
    Q_EMIT languagesChanged();
    // Called directly rather than through setLanguage, so a language derived from the system is
    // not stored as the user's choice and no analytics event is sent. The list is announced first,
    // so listeners already have it when the language changes.
    applyLanguage(startLanguage);
}

void TranslationsManager::applyLanguage(const QString &name)
{
    if (!m_files.contains(name))
        return;
    // The same translator object is reused for each language, so it is taken out before it is
    // reloaded; installing it again would otherwise list it twice. On the first call there is
    // nothing to remove, which does no harm.
    QCoreApplication::removeTranslator(&m_translator);
    if (!m_translator.load(m_files.value(name)))
        qWarning().noquote() << "[Translations] Cannot load" << m_files.value(name);
    m_installed = QCoreApplication::installTranslator(&m_translator);
    m_language = name;
    Q_EMIT languageChanged();
    // Comes last, so that re-evaluated QML texts find the new translator and the new language
    // name.
    if (m_engine)
        m_engine->retranslate();
}

void TranslationsManager::setLanguage(const QString &name)
{
    if (name == m_language)
        return;
    // A name outside the table gives an empty code and is dropped before the setting is touched.
    const QString code = languageTable().key(name);
    if (code.isEmpty())
        return;
    SettingsManager::instance()->setApplicationLanguage(code);
    applyLanguage(name);
    client::AnalyticsManager::instance()->sendEvent(cwanalytics::CWAnalyticsEvent::LanguageChanged);
}

} // namespace orvel
