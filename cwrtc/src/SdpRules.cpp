/*
 * Edits session descriptions as plain text: the text is split at line ends, single lines are
 * changed, and the rest goes back in its old order. The functions share no mutable state, so each
 * result depends on the arguments alone. A bit rate read from a remote offer by remoteVideoBitrate
 * can go through videoBitrateKbps, which supplies a computed value in place of zero, and on into
 * setMaxBitrate.
 */
#include "SdpRules.h"

#include <QDebug>
#include <QRegularExpression>
#include <QStringList>

#include <cmath>

namespace cwrtc {
namespace SdpRules {

namespace {

const QString kLineBreak = QStringLiteral("\r\n");
const QString kVideoLine = QStringLiteral("m=video");
const QString kAudioLine = QStringLiteral("m=audio");
const QString kBandwidthLine = QStringLiteral("b=AS:");
const QString kOpusStereo = QStringLiteral(";stereo=1; maxaveragebitrate=128000");
constexpr int kAudioBitrateKbps = 128;
// Bits per pixel and frame that screen content needs at the capture limits.
constexpr double kBitsPerPixel = 0.13;

} // namespace

QString preferH264(const QString &sdp, bool h264Preferred)
{
    if (!h264Preferred) {
        qDebug() << "We don't preferred H264 codec";
        return sdp;
    }
    // For "a=rtpmap:102 H264/90000" the capture is "102". The optional \r lets a line match that
    // still carries a stray carriage return.
    static const QRegularExpression h264RtpMap(QStringLiteral("^a=rtpmap:(\\d+) H264(/\\d+)+[\r]?$"));

    QStringList lines = sdp.split(kLineBreak);
    QStringList payloads;
    int videoLineIndex = -1;
    for (const QString &line : qAsConst(lines)) {
        const QRegularExpressionMatch match = h264RtpMap.match(line);
        if (match.hasMatch())
            payloads.append(match.captured(1));
        if (line.startsWith(kVideoLine))
            videoLineIndex = lines.indexOf(line);
    }
    if (payloads.isEmpty() || videoLineIndex < 0)
        return sdp;

    // Fields 0 to 2 are the media name, port and transport; the payload numbers start at field 3,
    // so fewer than four fields leave nothing to reorder.
    QStringList fields = lines.at(videoLineIndex).split(QLatin1Char(' '));
    if (fields.size() < 4)
        return sdp;
    // Only the format list is reordered: a port that reads like one of the
    // payload numbers stays where it is.
    QStringList formats = fields.mid(3);
    // Taking the H.264 numbers out before they are put in front keeps each from being listed
    // twice. With H.264 on 102, "m=video 9 UDP/TLS/RTP/SAVPF 96 97 102" ends in "102 96 97".
    for (const QString &payload : qAsConst(payloads))
        formats.removeAll(payload);
    const QStringList reordered = fields.mid(0, 3) + payloads + formats;
    lines[videoLineIndex] = reordered.join(QLatin1Char(' '));
    return lines.join(kLineBreak);
}

int videoBitrateKbps(int remoteVideoBitrate, const QSize &maxDesktopSize, int maxFps)
{
    if (remoteVideoBitrate != 0)
        return remoteVideoBitrate;
    // Worked example: 1920 x 1080 at 30 fps is 62,208,000 pixels a second; times 0.13 and divided
    // by 1000 that is 8087.04, rounded up to 8088 kbps.
    const int pixelsPerSecond = maxDesktopSize.width() * maxFps * maxDesktopSize.height();
    return int(std::ceil(pixelsPerSecond * kBitsPerPixel / 1000));
}

QString setMaxBitrate(const QString &sdp, int videoKbps)
{
    const QStringList lines = sdp.split(kLineBreak);
    QStringList output;
    bool watchOpusFmtp = false;
    QString opusPayload;
    for (QString line : lines) {
        if (line.startsWith(kBandwidthLine))
            continue;
        // The parameters go on the first fmtp line after the Opus rtpmap line, and clearing the
        // flag keeps later lines from getting them too.
        if (watchOpusFmtp && line.contains(QStringLiteral("fmtp:") + opusPayload, Qt::CaseInsensitive)) {
            line.append(kOpusStereo);
            watchOpusFmtp = false;
        }
        output.append(line);
        if (line.startsWith(kVideoLine))
            output.append(kBandwidthLine + QString::number(videoKbps));
        else if (line.startsWith(kAudioLine))
            output.append(kBandwidthLine + QString::number(kAudioBitrateKbps));
        if (line.contains(QStringLiteral("rtpmap"), Qt::CaseInsensitive)
            && line.contains(QStringLiteral("opus"), Qt::CaseInsensitive)) {
            // From "a=rtpmap:111 opus/48000/2" the first field is "a=rtpmap:111", and the text
            // after its colon, "111", is the payload to look for.
            const QString firstField = line.split(QRegularExpression(QStringLiteral("\\s+"))).constFirst();
            opusPayload = firstField.mid(firstField.indexOf(QLatin1Char(':')) + 1);
            watchOpusFmtp = true;
        }
    }
    return output.join(kLineBreak);
}

int remoteVideoBitrate(const QString &sdp, int current)
{
    static const QRegularExpression bandwidth(QStringLiteral("b=AS:\\s?(\\d+)"));
    int result = current;
    bool inVideo = false;
    // Splitting at \n and trimming accepts both CRLF and bare LF line ends.
    for (const QString &rawLine : sdp.split(QLatin1Char('\n'))) {
        const QString line = rawLine.trimmed();
        if (line.startsWith(kVideoLine))
            inVideo = true;
        else if (line.startsWith(kAudioLine))
            inVideo = false;
        else if (inVideo && line.startsWith(kBandwidthLine)) {
            const QRegularExpressionMatch match = bandwidth.match(line);
            bool ok = false;
            const int value = match.hasMatch() ? match.captured(1).toInt(&ok) : 0;
            // A number too large for an int fails the conversion and leaves the earlier result in
            // place.
            if (ok)
                result = value;
        }
    }
    return result;
}

QString redacted(const QString &sdp)
{
    static const QRegularExpression icePassword(QStringLiteral("(a=ice-pwd:)[^\r\n]*"));
    return QString(sdp).replace(icePassword, QStringLiteral("\\1***"));
}

} // namespace SdpRules
} // namespace cwrtc
