#pragma once

#include <QString>
#include <QVariant>

namespace orvel {

// The application configuration's key/value store. Keys are "/"-joined
// paths; every value is text.
class AppDataInterface
{
public:
    // Stores the value for the key; false for an empty key or when the value
    // could not be written to the store's file.
    virtual bool setValue(const QString &key, const QVariant &value) = 0;
    // The stored text for the key, or the default as text; "" for an empty key.
    virtual QString value(const QString &key, const QVariant &defaultValue) const = 0;
    virtual bool usesCustomFormat() const = 0;
    virtual ~AppDataInterface() = default;
};

} // namespace orvel
