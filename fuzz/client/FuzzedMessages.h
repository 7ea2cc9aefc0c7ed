#pragma once

// What the message-reader fuzzers share: the fuzzer's input read as what a
// peer sends, and a process set up as the readers expect it.
#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QList>
#include <QtGlobal>

#include <cstdint>
#include <cstdlib>

namespace CastwellFuzz {

// The input as JSON: an object is one message, an array the messages it
// holds in order (whatever they are: the messenger hands on every value, and
// the readers must ignore what is not a message). Input that is not JSON
// gives no messages: the messenger delivers only parsed values.
inline QList<QJsonValue> messagesOf(const uint8_t *data, size_t size)
{
    QJsonParseError error;
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray(reinterpret_cast<const char *>(data), int(size)), &error);
    if (error.error != QJsonParseError::NoError)
        return {};
    if (document.isObject())
        return {QJsonValue(document.object())};
    QList<QJsonValue> messages;
    const QJsonArray array = document.array();
    for (const QJsonValue &message : array)
        messages.append(message);
    return messages;
}

// Stops the fuzzer on a broken invariant, naming it.
inline void require(bool holds, const char *what)
{
    if (!holds) {
        fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

// Items released with deleteLater are deleted here, so that every input ends
// with nothing left over.
inline void releaseDeferred()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

namespace detail {

inline void quiet(QtMsgType, const QMessageLogContext &, const QString &)
{
}

} // namespace detail

// A Qt application for the readers' objects, without log output (the readers
// log what they drop, which is most of what a fuzzer sends).
inline void setUpProcess(int *argc, char ***argv)
{
    qInstallMessageHandler(detail::quiet);
    static QCoreApplication application(*argc, *argv);
    Q_UNUSED(application)
}

} // namespace CastwellFuzz

// Qt's JSON reader (5.15) loses the value of a key that the same object names
// again when that value is an array or an object: '{"a":{},"a":1}' leaks the
// first container. That is the library's, on every JSON path of the program,
// not a reader's. The quick unwinder stops inside Qt, which has no frame
// pointers, so the reader's name is not on the stack to match: allocations
// made inside Qt Core are left out. A leak of an object the readers allocate
// themselves has their frames and still stops the fuzzer.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libQt5Core.so\n";
}
