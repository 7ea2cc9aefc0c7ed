#pragma once

#include "AppDataInterface.h"

#include <QMap>

#include <memory>

class QSettings;

namespace orvel {

// A configuration store over one QSettings object, owned by the store.
// Values set while the file must not be written (it failed to read, or it is
// read-only) are kept for this run only, so a damaged or foreign file is never
// replaced by one holding only this run's keys. Qt main thread only.
class AppDataImplementation : public AppDataInterface
{
public:
    AppDataImplementation();
    ~AppDataImplementation() override;

    bool setValue(const QString &key, const QVariant &value) override;
    QString value(const QString &key, const QVariant &defaultValue) const override;
    bool usesCustomFormat() const override;

    // Whether values reach the file; false after a failed read or for a read-only file.
    bool writesFile() const;

    // The values the program ships with: a key the file does not hold reads
    // as its shipped value before the caller's built-in default.
    void setShippedValues(const QMap<QString, QString> &values);

protected:
    void setSettings(std::unique_ptr<QSettings> settings, bool writesFile);
    QSettings *settings() const;

    bool m_usesCustomFormat = false;

private:
    std::unique_ptr<QSettings> m_settings;
    bool m_writesFile = false;
    QMap<QString, QString> m_valuesOfThisRun;
    QMap<QString, QString> m_shippedValues;
};

} // namespace orvel
