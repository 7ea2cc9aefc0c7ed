// Feeds the update client arbitrary answers of the update service to its
// request for update information (see FakeReply.h for the cut into status
// and body). Beyond not failing it checks that an answer ends in at most one
// report: an error for every status but 200, and an offered update only for
// a 200 answer whose body is a JSON object.
#include "FakeReply.h"
#include "FuzzCheck.h"
#include "QtJsonLeak.h"

#include "MemoryAppData.h"
#include "UpdateChecker.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

using CastwellFuzz::require;
using orvel::UpdateChecker;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const CastwellFuzz::Answer answer = CastwellFuzz::answerOf(data, size);
    const auto configuration = CastwellTest::memoryConfiguration();
    {
        UpdateChecker checker(QStringLiteral("castwell"), QStringLiteral("Castwell"), QStringLiteral("vanilla"),
                              QStringLiteral("stable"), QStringLiteral("1.0.0"), nullptr, configuration.get());
        QSignalSpy offered(&checker, &UpdateChecker::newUpdateAvailable);
        QSignalSpy failed(&checker, &UpdateChecker::getUpdateInfoError);
        checker.onUpdateInfoFinished(new CastwellFuzz::FakeReply(answer.status, answer.body));
        CastwellFuzz::releaseDeferred();
        require(offered.count() + failed.count() <= 1, "an answer ends in at most one report");
        require(failed.count() == (answer.status != 200 ? 1 : 0), "every status but 200 is reported as an error");
        if (offered.count() == 1) {
            const QJsonDocument document = QJsonDocument::fromJson(answer.body);
            require(answer.status == 200 && document.isObject() && !document.object().isEmpty(),
                    "only a 200 answer with a JSON object offers an update");
        }
    }
    CastwellFuzz::releaseDeferred();
    return 0;
}
