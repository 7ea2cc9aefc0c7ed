#pragma once

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTranslator>

class QQmlEngine;

namespace orvel {

// The languages of the user interface (the QML singleton "TranslatorManager"
// of module "Orvel"): lists the built-in translation files, picks the start
// language (the saved choice, else the system's, else English), installs the
// one translator of this object and has the QML engine re-evaluate its texts.
// Languages are named by their own names; the user setting stores the code.
// Qt main thread only.
class TranslationsManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY languageChanged)
    Q_PROPERTY(QStringList languages READ languages NOTIFY languagesChanged)

public:
    // The engine (not owned) re-translates the QML; null for none.
    explicit TranslationsManager(QQmlEngine *engine, QObject *parent = nullptr);
    ~TranslationsManager() override;

    QString language() const { return m_language; }
    QStringList languages() const { return m_languages; }
    void setLanguage(const QString &name);

    // Builds the language list and installs the start language; the front
    // end calls it once, a later call lists the files afresh.
    Q_INVOKABLE void loadLanguages();
    // The same, with the system locale's name ("de_DE") given.
    void loadLanguagesFor(const QString &systemLocaleName);

    // The language table: code ("de-de") to native name ("Deutsch"), in code order.
    static const QMap<QString, QString> &languageTable();
    static QString defaultCode() { return QStringLiteral("en-gb"); }

Q_SIGNALS:
    void languageChanged();
    void languagesChanged();

private:
    void applyLanguage(const QString &name);
    static QStringList translationFiles();

    QTranslator m_translator;
    QQmlEngine *m_engine = nullptr;
    QStringList m_languages;
    QMap<QString, QString> m_files;
    QString m_language;
    bool m_installed = false;
};

} // namespace orvel
