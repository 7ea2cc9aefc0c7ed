#pragma once

#include <QSettings>

// Generic key/value access to the per-user settings file that
// SettingsManager also uses (orvel::UserSettingsFile). Qt main thread only.
class Settings : public QSettings
{
    Q_OBJECT

public:
    explicit Settings(QObject *parent = nullptr);

    Q_INVOKABLE void setValue(const QString &key, const QVariant &value);
    Q_INVOKABLE void setValueIfNotSet(const QString &key, const QVariant &value);
    Q_INVOKABLE QVariant value(const QString &key, const QVariant &defaultValue = QVariant()) const;
    Q_INVOKABLE bool boolValue(const QString &key, bool defaultValue = false) const;
    // True for an absent key and for a key holding "".
    Q_INVOKABLE bool isEmpty(const QString &key) const;
    Q_INVOKABLE void initToDefaults();

Q_SIGNALS:
    void settingChanged(const QString &key);
};
