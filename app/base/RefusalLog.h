#pragma once

#include <QHash>
#include <QString>
#include <QtDebug>

#include <mutex>

namespace orvel {

// A peer (broken or hostile) can send the same refused or malformed message
// without end, and the log is one plain file per run: the first message of
// each kind in a meeting is logged in full (firstOfKind says true: the
// caller logs it), the later ones only counted. Kinds past kMaxKinds in a
// meeting share one count, since a kind may carry outside text. Kept in this
// header so that every library that reads outside input (the fuzzing builds
// included) has it without linking the log's back-end. Any thread.
class RefusalLog
{
public:
    static constexpr int kMaxKinds = 64;

    static bool firstOfKind(const QString &kind)
    {
        State &state = instance();
        std::lock_guard<std::mutex> guard(state.lock);
        auto found = state.heldBack.find(kind);
        if (found == state.heldBack.end() && state.heldBack.size() >= kMaxKinds)
            found = state.heldBack.find(otherKinds());
        if (found != state.heldBack.end()) {
            ++found.value();
            return false;
        }
        state.heldBack.insert(state.heldBack.size() >= kMaxKinds ? otherKinds() : kind, 0);
        return true;
    }

    // How many of this kind were held back in this meeting.
    static int heldBack(const QString &kind)
    {
        State &state = instance();
        std::lock_guard<std::mutex> guard(state.lock);
        return state.heldBack.value(kind);
    }

    // A new meeting: one line for each kind held back in the last one, and
    // every kind is logged in full once again.
    static void startMeeting()
    {
        QHash<QString, int> last;
        {
            State &state = instance();
            std::lock_guard<std::mutex> guard(state.lock);
            last.swap(state.heldBack);
        }
        for (auto it = last.cbegin(); it != last.cend(); ++it) {
            if (it.value() > 0)
                qWarning().noquote() << "[Refused input]" << it.value() << "more of" << it.key()
                                     << "in the last meeting, not logged";
        }
    }

    static QString otherKinds() { return QStringLiteral("(other kinds)"); }

private:
    struct State
    {
        std::mutex lock;
        QHash<QString, int> heldBack;
    };

    static State &instance()
    {
        // Never destroyed: a worker thread may refuse a message at exit.
        static auto *state = new State;
        return *state;
    }
};

} // namespace orvel
