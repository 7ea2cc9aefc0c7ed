/*
 * Layers several sources of values behind one key lookup: values of this run, then the settings
 * object, then shipped values, then the caller's default. A subclass supplies the settings object
 * and decides whether it may be written; until then, writes stay in memory.
 */
#include "AppDataImplementation.h"

#include "OwnerOnlyFiles.h"

#include <QSettings>
#include <QtDebug>

namespace orvel {

AppDataImplementation::AppDataImplementation() = default;

AppDataImplementation::~AppDataImplementation() = default;

void AppDataImplementation::setSettings(std::unique_ptr<QSettings> settings, bool writesFile)
{
    m_settings = std::move(settings);
    m_writesFile = writesFile;
}

QSettings *AppDataImplementation::settings() const
{
    return m_settings.get();
}

bool AppDataImplementation::writesFile() const
{
    return m_settings && m_writesFile;
}

bool AppDataImplementation::setValue(const QString &key, const QVariant &value)
{
    if (key.isEmpty())
        return false;
    if (!writesFile()) {
        // Kept as text where value() looks first, so the new value is visible at once; false tells
        // the caller that it did not reach the file.
        m_valuesOfThisRun.insert(key, value.toString());
        return false;
    }
    m_settings->setValue(key, value);
    // Without this, QSettings would write later and the status below could not tell whether the
    // write worked.
    m_settings->sync();
    if (m_settings->status() != QSettings::NoError) {
        qWarning() << "[App configuration] The configuration file cannot be written:" << m_settings->fileName();
        return false;
    }
    // Created with the default mode on its first write; later writes replace
    // it keeping the mode set here.
    OwnerOnlyFiles::prepareFile(m_settings->fileName());
    return true;
}

QString AppDataImplementation::value(const QString &key, const QVariant &defaultValue) const
{
    if (key.isEmpty())
        return QString();
    const auto ofThisRun = m_valuesOfThisRun.constFind(key);
    if (ofThisRun != m_valuesOfThisRun.constEnd())
        return ofThisRun.value();
    const auto shipped = m_shippedValues.constFind(key);
    // The shipped value replaces the caller's default but not a value found in the file.
    const QVariant fallback = shipped != m_shippedValues.constEnd() ? QVariant(shipped.value()) : defaultValue;
    if (!m_settings)
        return fallback.toString();
    return m_settings->value(key, fallback).toString();
}

void AppDataImplementation::setShippedValues(const QMap<QString, QString> &values)
{
    m_shippedValues = values;
}

bool AppDataImplementation::usesCustomFormat() const
{
    return m_usesCustomFormat;
}

} // namespace orvel
