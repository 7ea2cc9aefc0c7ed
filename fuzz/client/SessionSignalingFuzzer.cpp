// Feeds the session-level messages a receiver sends (the WebSocket
// subscription's answer, the acceptance, a refusal, the presentation and
// whiteboard notices, the capabilities, the remote-control answers) to the
// connection's signalling, as the messenger hands them over (the input's lines
// are frames, see FuzzedMessages.h). Beyond not
// failing it checks that a message reaches at most one of the signalling's
// signals, and only the one its subject stands for.
#include "FuzzedMessages.h"

#include "AppConfigurationManager.h"
#include "FakeMessenger.h"
#include "MeetingSenders.h"
#include "SenderTable.h"
#include "SessionSignaling.h"

#include <QHash>
#include <QJsonObject>
#include <QMetaMethod>
#include <QSignalSpy>

#include <memory>
#include <vector>

using CastwellFuzz::require;
using orvel::client::SessionSignaling;

// The application configuration is not part of this build. Its one reader in
// the signalling is the answer to a receiver lookup, a messenger event that no
// message reaches; reaching it would stop the fuzzer here.
orvel::AppConfigurationManager *orvel::AppConfigurationManager::instance()
{
    std::abort();
}

QString orvel::AppConfigurationManager::branding() const
{
    std::abort();
}

namespace {

// The signal each handled subject is read into.
const QHash<QString, QByteArray> signalOfSubject{
    {"local-subscription", "websocketConnected"},
    {"connected_to_kavora", "connected"},
    {"drawing_cleared", "clearWhiteboard"},
    {"connection-refused", "connectionError"},
    {"presentation", "presentationMessage"},
    {"presentation-mode", "presentationModeMessage"},
    {"result-capabilities", "capabilitiesReceived"},
    {"begin-remote-control-response", "beginRemoteControlResponse"},
    {"end-remote-control-response", "endRemoteControlResponse"},
    {"remote-control-finished", "remoteControlFinished"},
};

// Every signal of the signalling with what it caught.
class Signals
{
public:
    explicit Signals(const SessionSignaling &watched)
    {
        const QMetaObject &meta = SessionSignaling::staticMetaObject;
        for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
            if (meta.method(i).methodType() == QMetaMethod::Signal)
                m_spies.push_back({meta.method(i).name(), std::make_unique<QSignalSpy>(&watched, meta.method(i))});
        }
    }

    // The names of the signals emitted since the last call, once per
    // emission.
    QList<QByteArray> take()
    {
        QList<QByteArray> names;
        for (const auto &[name, spy] : m_spies) {
            for (int i = 0; i < spy->count(); ++i)
                names.append(name);
            spy->clear();
        }
        return names;
    }

private:
    std::vector<std::pair<QByteArray, std::unique_ptr<QSignalSpy>>> m_spies;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The meeting: the receiver and two participants.
    static CastwellTest::MeetingSenders senders{{QStringLiteral("admin-receiver")},
                                                {QStringLiteral("p1"), QStringLiteral("p2")}};
    CastwellTest::FakeMessenger messenger;
    SessionSignaling signaling(&messenger);
    Signals emitted(signaling);

    for (const QJsonObject &message : CastwellFuzz::messagesOf(data, size)) {
        messenger.deliver(message);
        const QList<QByteArray> names = emitted.take();
        require(names.size() <= 1, "a message reaches one signal at most");
        require(names.isEmpty() || orvel::client::SenderTable::acceptedInMeeting(message),
                "a message its sender may not send reaches nothing");
        if (names.isEmpty())
            continue;
        const QString subject = message.value(QLatin1String("subject")).toString();
        require(signalOfSubject.value(subject) == names.constFirst(),
                "a message reaches the signal of its subject");
    }
    CastwellFuzz::releaseDeferred();
    return 0;
}
