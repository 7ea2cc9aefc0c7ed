// Feeds the STUN/TURN credential client arbitrary answers of the credential
// service (see FakeReply.h for the cut into status and body). Beyond not
// failing it checks that every answer ends in exactly one set of servers,
// reported as a success only for a 200 answer whose servers ICE can use
// (TURN only with both credentials), and otherwise the built-in public STUN
// server alone; and that a grant still valid is handed out again unchanged.
#include "FakeReply.h"
#include "FuzzCheck.h"
#include "QtJsonLeak.h"

#include "MemoryAppData.h"
#include "StunTurnManager.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

using CastwellFuzz::require;
using orvel::stunturn::StunTurnManager;

namespace {

bool usable(const cwrtc::IceServers &servers)
{
    if (servers.servers().empty())
        return false;
    for (const cwrtc::IceServer &server : servers.servers()) {
        require(!server.urls.isEmpty(), "no server without an address");
        const bool turn = server.urls.first().startsWith(QLatin1String("turn"));
        if (turn && (server.username.isEmpty() || server.password.isEmpty()))
            return false;
    }
    return true;
}

bool isFallback(const cwrtc::IceServers &servers)
{
    return servers.servers().size() == 1 && servers.servers().front().urls.size() == 1
        && servers.servers().front().urls.first().startsWith(QLatin1String("stun:"))
        && servers.servers().front().username.isEmpty();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const int registered = qRegisterMetaType<cwrtc::IceServers>();
    Q_UNUSED(registered)
    const CastwellFuzz::Answer answer = CastwellFuzz::answerOf(data, size);
    const auto configuration = CastwellTest::memoryConfiguration();
    {
        StunTurnManager manager(nullptr, configuration.get());
        QSignalSpy ready(&manager, &StunTurnManager::stunTurnServerReady);
        auto *reply = new CastwellFuzz::FakeReply(answer.status, answer.body);
        manager.onStunTurnRequestFinished(reply);
        require(ready.count() == 1, "every answer ends in exactly one set of servers");
        const auto servers = ready.at(0).at(0).value<cwrtc::IceServers>();
        const bool success = ready.at(0).at(1).toBool();
        if (success) {
            require(answer.status == 200, "only a 200 answer is a success");
            require(usable(servers), "a success hands out servers ICE can use");
        } else {
            require(isFallback(servers), "a failure hands out the public STUN server alone");
        }
        CastwellFuzz::releaseDeferred();

        // A grant that has not run out is handed out again without a request.
        const QJsonObject grant = QJsonDocument::fromJson(answer.body).object();
        if (success && grant.value(QStringLiteral("ttl")).toInt() > 60) {
            ready.clear();
            manager.requestStunTurnServers();
            require(ready.count() == 1 && ready.at(0).at(1).toBool()
                        && ready.at(0).at(0).value<cwrtc::IceServers>().servers() == servers.servers(),
                    "a valid grant is handed out again unchanged");
        }
    }
    CastwellFuzz::releaseDeferred();
    return 0;
}
