#pragma once

#include <QDateTime>
#include <QDomElement>
#include <QString>
#include <QXmlStreamWriter>

#include <initializer_list>
#include <variant>
#include <vector>

namespace xmpp::iq {

// Whether the recognition test insists on an attribute node (an empty value
// still counts as present).
enum class Need { Optional, Required };

// How a field is read back: always (absent gives the type's default), only
// when the attribute node exists (otherwise the field keeps its value), or
// never (the attribute is only written).
enum class Read { Always, WhenPresent, Never };

// One attribute of a stanza element, bound to the member that holds it. The
// declaration order of a field list is the order in which attributes are
// written; recognition, reading and writing are all derived from the list, so
// the two directions cannot drift apart.
template <typename Owner>
struct IqField
{
    using Member = std::variant<QString Owner::*, int Owner::*, bool Owner::*, qint64 Owner::*,
                                QDateTime Owner::*>;

    const char *attribute;
    Member member;
    Need need = Need::Optional;
    Read read = Read::Always;
    // Integers only: read as an unsigned 32-bit number (negative text gives 0).
    bool unsignedText = false;
};

template <typename Owner>
using IqFields = std::vector<IqField<Owner>>;

namespace wire {

QString boolText(bool value);
bool readBool(const QString &text);
// Decimal signed 64-bit milliseconds since the epoch; absent or malformed is 0.
QDateTime readMilliseconds(const QString &text);
QString millisecondsText(const QDateTime &value);
// Writes the attribute only when its value is not empty.
void writeText(QXmlStreamWriter *writer, const QString &name, const QString &value);

} // namespace wire

// True when every required attribute of the list is present on the element.
template <typename Owner>
bool hasRequiredAttributes(const QDomElement &element, const IqFields<Owner> &fields)
{
    for (const IqField<Owner> &field : fields) {
        if (field.need == Need::Required && !element.hasAttribute(QLatin1String(field.attribute)))
            return false;
    }
    return true;
}

template <typename Owner>
void readAttributes(const QDomElement &element, Owner &owner, const IqFields<Owner> &fields)
{
    for (const IqField<Owner> &field : fields) {
        const QString name = QLatin1String(field.attribute);
        if (field.read == Read::Never || (field.read == Read::WhenPresent && !element.hasAttribute(name)))
            continue;
        const QString text = element.attribute(name);
        std::visit(
            [&](auto member) {
                using Value = std::decay_t<decltype(owner.*member)>;
                if constexpr (std::is_same_v<Value, QString>) {
                    owner.*member = text;
                } else if constexpr (std::is_same_v<Value, int>) {
                    owner.*member = field.unsignedText ? static_cast<int>(text.toUInt()) : text.toInt();
                } else if constexpr (std::is_same_v<Value, bool>) {
                    owner.*member = wire::readBool(text);
                } else if constexpr (std::is_same_v<Value, qint64>) {
                    owner.*member = text.toLongLong();
                } else {
                    owner.*member = wire::readMilliseconds(text);
                }
            },
            field.member);
    }
}

template <typename Owner>
void writeAttributes(QXmlStreamWriter *writer, const Owner &owner, const IqFields<Owner> &fields)
{
    for (const IqField<Owner> &field : fields) {
        const QString name = QLatin1String(field.attribute);
        std::visit(
            [&](auto member) {
                const auto &value = owner.*member;
                using Value = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<Value, QString>) {
                    wire::writeText(writer, name, value);
                } else if constexpr (std::is_same_v<Value, bool>) {
                    writer->writeAttribute(name, wire::boolText(value));
                } else if constexpr (std::is_same_v<Value, QDateTime>) {
                    writer->writeAttribute(name, wire::millisecondsText(value));
                } else {
                    writer->writeAttribute(name, QString::number(value));
                }
            },
            field.member);
    }
}

} // namespace xmpp::iq
