// Feeds the meeting-level messages to the meeting's signalling, wired to the
// presenter controller as the meeting wires them, and every message to the
// reader of the receiver's acceptance message (the meeting's allowances). The
// input's lines are frames (see FuzzedMessages.h); a line that is no message
// stands for this client's own presenter request when it is one of "request",
// "remove", "accept", "reject" or "reset", so that the receiver's answers and
// presenter messages meet the controller in every place of the exchange.
//
// Beyond not failing it checks that:
// - the presenter, teacher and connection-status messages pass only from the
//   receiver, and "disconnect" only from the receiver, the leaving
//   participant or an active teacher;
// - the controller stays in its enumeration, and no message that comes from
//   this client itself, or was dropped, moves it;
// - the allowances follow their rules: voice and video together or not at
//   all, none where this build has no voice, no lobby mode after an
//   acceptance, and a change signal exactly when a value changed.
#include "FuzzedMessages.h"

#include "FakeMessenger.h"
#include "Limitations.h"
#include "MeetingADController.h"
#include "MeetingSignaling.h"

#include <QJsonObject>
#include <QMetaEnum>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QSet>
#include <QSignalSpy>
#include <QVariantList>

#include <memory>
#include <vector>

using CastwellFuzz::require;
using orvel::client::Limitations;
using orvel::client::MeetingADController;
using orvel::client::MeetingSignaling;

namespace {

const QString myUid = QStringLiteral("me");
// The receiver by its session's uid, and this client's far end, the
// receiver's XMPP address in a lobby meeting.
const QString receiverUid = QStringLiteral("rcv-1");
const QString farEnd = QStringLiteral("kavora-42@rooms.example/receiver");
const QSet<QString> activeTeachers{QStringLiteral("t1")};

QString text(const QJsonObject &message, const char *key)
{
    return message.value(QLatin1String(key)).toString();
}

bool isReceiver(const QString &address)
{
    return !address.isEmpty()
        && (address == QLatin1String("admin-receiver") || address == receiverUid || address == farEnd);
}

// Whether the sender may send the subject, from the meeting's rules.
bool senderMaySend(const QJsonObject &message)
{
    const QString subject = text(message, "subject");
    const QString from = text(message, "from");
    static const QSet<QString> receiverOnly{"active-display", "active-display-update", "active-display-response",
                                            "set-teacher", "set-connection-status"};
    if (receiverOnly.contains(subject))
        return isReceiver(from);
    if (subject == QLatin1String("disconnect"))
        return isReceiver(from) || (!from.isEmpty() && from == text(message, "source"))
            || activeTeachers.contains(from);
    return true;
}

// A presenter change this client sent itself, which the receiver echoes.
bool isOwnPresenterChange(const QJsonObject &message)
{
    const QString subject = text(message, "subject");
    return (subject == QLatin1String("active-display") || subject == QLatin1String("active-display-update"))
        && text(message, "source") == myUid;
}

void actLocally(MeetingADController &controller, const QString &action)
{
    if (action == QLatin1String("request"))
        controller.requestPresenter();
    else if (action == QLatin1String("remove"))
        controller.requestRemovePresenter();
    else if (action == QLatin1String("accept"))
        controller.acceptInvitation();
    else if (action == QLatin1String("reject"))
        controller.rejectInvitation();
    else if (action == QLatin1String("reset"))
        controller.resetStatus();
}

// Every signal of the signalling, counted.
class SignalCount
{
public:
    explicit SignalCount(const MeetingSignaling &watched)
    {
        const QMetaObject &meta = MeetingSignaling::staticMetaObject;
        for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
            if (meta.method(i).methodType() == QMetaMethod::Signal)
                m_spies.push_back(std::make_unique<QSignalSpy>(&watched, meta.method(i)));
        }
    }
    int take()
    {
        int count = 0;
        for (const auto &spy : m_spies) {
            count += spy->count();
            spy->clear();
        }
        return count;
    }

private:
    std::vector<std::unique_ptr<QSignalSpy>> m_spies;
};

// Watches the allowances across one update.
class AllowanceWatch
{
public:
    explicit AllowanceWatch(Limitations &limitations)
        : m_limitations(limitations)
    {
        const QMetaObject &meta = Limitations::staticMetaObject;
        for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
            const QMetaProperty property = meta.property(i);
            m_before.append(property.read(&m_limitations));
            m_spies.push_back(std::make_unique<QSignalSpy>(&m_limitations, property.notifySignal()));
        }
    }

    // Each property signalled once if it changed, else not at all; the
    // values hold together.
    void check() const
    {
        const QMetaObject &meta = Limitations::staticMetaObject;
        for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
            const int index = i - meta.propertyOffset();
            const bool changed = meta.property(i).read(&m_limitations) != m_before.at(index);
            require(m_spies[size_t(index)]->count() == (changed ? 1 : 0),
                    "an allowance signals once when it changes and never otherwise");
        }
        require(m_limitations.voIPAllow() == (m_limitations.audioAllow() && m_limitations.cameraAllow()),
                "voice and video between participants are allowed together");
        require(!m_limitations.lobbyMode(), "an acceptance ends the lobby mode");
    }

private:
    Limitations &m_limitations;
    QVariantList m_before;
    std::vector<std::unique_ptr<QSignalSpy>> m_spies;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    CastwellTest::FakeMessenger messenger;
    MeetingSignaling signaling(&messenger);
    signaling.setSenderChecks(isReceiver, [](const QString &uid) { return activeTeachers.contains(uid); });
    MeetingADController controller;
    controller.setClientUID(myUid);
    QObject::connect(&signaling, &MeetingSignaling::presenterChanged, &controller,
                     &MeetingADController::onPresenterChanged);
    QObject::connect(&signaling, &MeetingSignaling::presenterResponse, &controller,
                     &MeetingADController::onPresenterResponse);
    SignalCount passed(signaling);
    Limitations withVoice(true);
    Limitations withoutVoice(false);

    const QMetaEnum statuses = QMetaEnum::fromType<MeetingADController::ADChangeStatus>();
    for (const CastwellFuzz::Frame &frame : CastwellFuzz::framesOf(data, size)) {
        if (!frame.message) {
            actLocally(controller, QString::fromUtf8(frame.payload));
            require(statuses.valueToKey(controller.adChangeStatus()) != nullptr,
                    "the presenter exchange stays in its enumeration");
            continue;
        }
        const QJsonObject &message = *frame.message;
        const MeetingADController::ADChangeStatus before = controller.adChangeStatus();
        messenger.deliver(message);
        const int passedOn = passed.take();
        const MeetingADController::ADChangeStatus after = controller.adChangeStatus();
        require(statuses.valueToKey(after) != nullptr, "the presenter exchange stays in its enumeration");
        if (!senderMaySend(message))
            require(passedOn == 0, "a message the sender may not send reaches nobody");
        if (passedOn == 0 || isOwnPresenterChange(message))
            require(before == after, "a dropped message, or this client's own presenter change, moves nothing");

        for (Limitations *limitations : {&withVoice, &withoutVoice}) {
            AllowanceWatch watch(*limitations);
            limitations->updateFromMessage(message);
            watch.check();
        }
        require(!withoutVoice.voIPAllow() && !withoutVoice.audioAllow() && !withoutVoice.cameraAllow(),
                "without voice in this build, nobody allows it");
    }
    CastwellFuzz::releaseDeferred();
    return 0;
}
