#pragma once

#include <QDir>
#include <QObject>
#include <QString>

namespace orvel {

// Process-wide holder of the program's folders and of what main hands to the
// rest of the system: the data folder with its "log" and "media" subfolders,
// this run's log file, the configuration file's name and the key text that
// enciphers it. Creating it sets up logging. Written by main before the event
// loop; read-only afterwards, so other threads may read copies.
class Globals : public QObject
{
    Q_OBJECT

public:
    static Globals *instance();

    // Reads the unencrypted PEM RSA private key at keyPath and keeps the PEM
    // text the TLS library writes for it; left empty when the key is unusable.
    void loadServerKey(const QString &keyPath);

    void setSettingsFileName(const QString &fileName);
    QString settingsFileName() const;
    // The configuration file beside the executable when present, else in the data folder.
    QString settingsFilePath() const;

    QString serverKeyPem() const;

    // Writes the nine banner lines that open every run's log. Its values come
    // from the application configuration, so the first call opens the
    // configuration store (which renames the Qt organisation and application).
    // version: the program's version with its build number ("2.35.3.37032").
    void logStartupBanner(const QString &version);
    QString logFilePath() const;
    QDir dataDir() const;
    QDir mediaDir() const;

private:
    Globals();

    static QString dataFolderPath();
    static QDir enterOrCreate(QDir dir, const QString &name);

    QString m_serverKeyPem;
    QString m_settingsFileName;
    QDir m_logDir;
    QString m_logFilePath;
    QDir m_mediaDir;
    QDir m_dataDir;
};

} // namespace orvel
