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
        m_valuesOfThisRun.insert(key, value.toString());
        return false;
    }
    m_settings->setValue(key, value);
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
    if (!m_settings)
        return defaultValue.toString();
    return m_settings->value(key, defaultValue).toString();
}

bool AppDataImplementation::usesCustomFormat() const
{
    return m_usesCustomFormat;
}

} // namespace orvel
