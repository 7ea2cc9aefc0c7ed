#include "MessageFrame.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QSet>

#include <vector>

namespace orvel {

namespace {

// Reads the rest of a JSON string whose opening quote has been read, leaving
// `at` past its closing quote; its text, escapes decoded, goes to `text` when
// given. False when the string does not end.
bool readString(const char *&at, const char *end, QString *text)
{
    QByteArray run;
    const auto flush = [&] {
        if (text)
            text->append(QString::fromUtf8(run));
        run.clear();
    };
    while (at < end) {
        const char c = *at++;
        if (c == '"') {
            flush();
            return true;
        }
        if (c != '\\') {
            if (text)
                run.append(c);
            continue;
        }
        if (at == end)
            return false;
        const char escaped = *at++;
        if (escaped == 'u') {
            if (end - at < 4)
                return false;
            bool ok = false;
            const ushort unit = QByteArray(at, 4).toUShort(&ok, 16);
            at += 4;
            flush();
            if (ok && text)
                text->append(QChar(unit));
            continue;
        }
        static const QByteArray escapes("\"\\/bfnrt");
        static const QByteArray meanings("\"\\/\b\f\n\r\t");
        const int index = escapes.indexOf(escaped);
        run.append(index < 0 ? escaped : meanings.at(index));
    }
    return false;
}

// Whether some object of the JSON text names a key twice. Qt's reader keeps
// the last value of such a key but loses the memory of an earlier array or
// object value, so a peer could make the client lose memory with every frame;
// the message is ambiguous anyway. A lexical scan, keys compared as Qt reads
// them; text that is no JSON is left to Qt to refuse.
bool namesAKeyTwice(const QByteArray &payload)
{
    struct Container
    {
        bool isObject = false;
        bool expectsKey = false;
        QSet<QString> keys;
    };
    std::vector<Container> open;
    const char *at = payload.constData();
    const char *const end = at + payload.size();
    while (at < end) {
        switch (*at++) {
        case '{':
            open.push_back(Container{true, true, {}});
            break;
        case '[':
            open.push_back(Container{});
            break;
        case '}':
        case ']':
            if (!open.empty())
                open.pop_back();
            break;
        case ',':
            if (!open.empty() && open.back().isObject)
                open.back().expectsKey = true;
            break;
        case '"': {
            Container *object = !open.empty() && open.back().isObject && open.back().expectsKey ? &open.back()
                                                                                                : nullptr;
            QString key;
            if (!readString(at, end, object ? &key : nullptr))
                return false;
            if (object) {
                if (object->keys.contains(key))
                    return true;
                object->keys.insert(key);
                object->expectsKey = false;
            }
            break;
        }
        default:
            break;
        }
    }
    return false;
}

} // namespace

QByteArray MessageFrame::payload(const QJsonValue &message)
{
    if (message.isObject())
        return QJsonDocument(message.toObject()).toJson(QJsonDocument::Compact);
    if (message.isArray())
        return QJsonDocument(message.toArray()).toJson(QJsonDocument::Compact);
    if (message.isString())
        return message.toString().toUtf8();
    return {};
}

bool MessageFrame::read(const QByteArray &payload, QJsonObject *message, QString *error)
{
    if (namesAKeyTwice(payload)) {
        *error = QStringLiteral("an object names a key twice");
        return false;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(payload, &parseError);
    if (!document.isObject()) {
        *error = parseError.error == QJsonParseError::NoError ? QStringLiteral("no JSON object")
                                                              : parseError.errorString();
        return false;
    }
    *message = document.object();
    return true;
}

} // namespace orvel
