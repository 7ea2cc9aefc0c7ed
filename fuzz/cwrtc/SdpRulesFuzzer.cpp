// Feeds arbitrary text, as a session description, to every text rule the
// media engine applies to local and remote descriptions. Beyond not failing
// it checks that:
// - preferring H.264 changes nothing when it is not preferred, and otherwise
//   changes only the m=video line's format list, keeping its media, port and
//   protocol fields;
// - the bitrate rule leaves exactly one "b=AS:" line after each m=video and
//   m=audio line and none elsewhere;
// - the log form keeps no ICE password.
#include "SdpRules.h"

#include <QRegularExpression>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace {

const QString lineBreak = QStringLiteral("\r\n");

void require(bool holds, const char *what)
{
    if (!holds) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

void checkPreferH264(const QString &sdp)
{
    require(cwrtc::SdpRules::preferH264(sdp, false) == sdp, "H.264 not preferred leaves the description as it is");
    const QStringList before = sdp.split(lineBreak);
    const QStringList after = cwrtc::SdpRules::preferH264(sdp, true).split(lineBreak);
    require(before.size() == after.size(), "preferring H.264 keeps every line");
    for (int i = 0; i < before.size(); ++i) {
        if (before.at(i) == after.at(i))
            continue;
        require(before.at(i).startsWith(QLatin1String("m=video")), "only an m=video line changes");
        const QStringList fieldsBefore = before.at(i).split(QLatin1Char(' '));
        const QStringList fieldsAfter = after.at(i).split(QLatin1Char(' '));
        require(fieldsBefore.mid(0, 3) == fieldsAfter.mid(0, 3), "the media, port and protocol fields stay");
    }
}

bool isMediaLine(const QString &line)
{
    return line.startsWith(QLatin1String("m=video")) || line.startsWith(QLatin1String("m=audio"));
}

void checkMaxBitrate(const QString &sdp, int kbps)
{
    const QStringList lines = cwrtc::SdpRules::setMaxBitrate(sdp, kbps).split(lineBreak);
    for (int i = 0; i < lines.size(); ++i) {
        if (isMediaLine(lines.at(i)))
            require(i + 1 < lines.size() && lines.at(i + 1).startsWith(QLatin1String("b=AS:")),
                    "a bandwidth line follows each media line");
        if (lines.at(i).startsWith(QLatin1String("b=AS:")))
            require(i > 0 && isMediaLine(lines.at(i - 1)), "bandwidth lines stand only after media lines");
    }
}

void checkRedacted(const QString &sdp)
{
    static const QRegularExpression password(QStringLiteral("a=ice-pwd:([^\r\n]*)"));
    QRegularExpressionMatchIterator matches = password.globalMatch(cwrtc::SdpRules::redacted(sdp));
    while (matches.hasNext())
        require(matches.next().captured(1).startsWith(QLatin1String("***")), "no ICE password reaches the log form");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString sdp = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    checkPreferH264(sdp);
    const int remote = cwrtc::SdpRules::remoteVideoBitrate(sdp, 0);
    require(remote >= 0, "a remote bitrate is never negative");
    checkMaxBitrate(sdp, cwrtc::SdpRules::videoBitrateKbps(remote, QSize(1920, 1080), 15));
    checkRedacted(sdp);
    return 0;
}
