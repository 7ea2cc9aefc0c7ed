/*
 * Reads and writes single keys of the user settings file, saving and announcing each change made
 * through setValue. That method hides the non-virtual one in QSettings, so a call through a
 * QSettings pointer does neither.
 */
#include "Settings.h"

#include "UserSettingsFile.h"

namespace {

const QString testPropertyKey = QStringLiteral("testproperty");

} // namespace

Settings::Settings(QObject *parent)
    : QSettings(orvel::UserSettingsFile::path(), QSettings::NativeFormat, parent)
{
}

void Settings::setValue(const QString &key, const QVariant &value)
{
    QSettings::setValue(key, value);
    // The file is 0600; writing replaces it keeping that mode.
    sync();
    Q_EMIT settingChanged(key);
}

void Settings::setValueIfNotSet(const QString &key, const QVariant &value)
{
    // A key holding an empty string counts as set and is kept.
    if (contains(key))
        return;
    setValue(key, value);
}

QVariant Settings::value(const QString &key, const QVariant &defaultValue) const
{
    return QSettings::value(key, defaultValue);
}

bool Settings::boolValue(const QString &key, bool defaultValue) const
{
    return QSettings::value(key, defaultValue).toBool();
}

bool Settings::isEmpty(const QString &key) const
{
    return QSettings::value(key, QString()).toString() == QString();
}

void Settings::initToDefaults()
{
    // Once written, the key makes later calls do nothing.
    if (contains(testPropertyKey))
        return;
    setValue(testPropertyKey, true);
}
