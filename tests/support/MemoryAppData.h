#pragma once

#include "AppConfigurationManager.h"
#include "AppDataInterface.h"

#include <QMap>
#include <QString>
#include <QVariant>

#include <memory>

namespace CastwellTest {

// The application configuration's store as its file would hold it, without
// the file: a test names only the keys it needs, every other key falls back
// to the configuration's default, and writes stay in memory.
class MemoryAppData : public orvel::AppDataInterface
{
public:
    explicit MemoryAppData(QMap<QString, QString> values = {}) : m_values(std::move(values)) {}

    bool setValue(const QString &key, const QVariant &value) override
    {
        m_values.insert(key, value.toString());
        return true;
    }
    QString value(const QString &key, const QVariant &defaultValue) const override
    {
        return m_values.value(key, defaultValue.toString());
    }
    bool usesCustomFormat() const override { return true; }

private:
    QMap<QString, QString> m_values;
};

// An application configuration over a MemoryAppData holding these values.
inline std::unique_ptr<orvel::AppConfigurationManager> memoryConfiguration(QMap<QString, QString> values = {})
{
    return std::make_unique<orvel::AppConfigurationManager>(std::make_unique<MemoryAppData>(std::move(values)));
}

} // namespace CastwellTest
