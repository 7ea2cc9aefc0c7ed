/*
 * Joins the sender's log entries and the far end's frames by time code in the constructor, which
 * stores one Change per code; the two text methods then just read that list. A Change holds its
 * offsets with the sender's steps first and three far-end ones after them, in the order of
 * stepNames(), and NAN marks a step without a time. The time code wraps, so offsets are worked out
 * modulo its range before they are stored.
 */
#include "StageBreakdown.h"

#include "TimeCodeWindow.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kSenderSteps = cwrtc::FrameStageLog::StageCount;

// Milliseconds from the painting to `atMs`, both on the monotonic clock;
// the time code carries the painting's milliseconds kValueMask wide.
double afterPainting(double atMs, qint64 painted)
{
    const double range = double(TimeCodeWindow::kValueMask) + 1;
    // fmod keeps the sign of its first operand, hence the shift below. With a range of 1024 and
    // painted=1000, atMs=2058 gives 34, while atMs=995 gives -5, then 1019, and is returned as -5.
    double after = std::fmod(atMs - double(painted), range);
    if (after < 0)
        after += range;
    // A step cannot come long before the painting; what does is the wrap.
    return after > range / 2 ? after - range : after;
}

double median(std::vector<double> values)
{
    // For an even count this picks the upper middle value: 1, 2, 3, 4 gives 3.
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

QString ms(double value)
{
    return QString::number(value, 'f', 1);
}

QString signedMs(double value)
{
    return (value < 0 ? QString() : QStringLiteral("+")) + ms(value);
}

} // namespace

QStringList StageBreakdown::stepNames()
{
    // Indexed by step alongside afterMs, so order and count must match the log's stages plus the
    // three far-end times. "sent" labels the far end's lastPacketMs.
    return {QStringLiteral("damage_seen"), QStringLiteral("capture_started"), QStringLiteral("captured"),
            QStringLiteral("converted"),   QStringLiteral("encode_started"),  QStringLiteral("encoded"),
            QStringLiteral("packetized"),  QStringLiteral("first_packet_in"), QStringLiteral("sent"),
            QStringLiteral("decoded")};
}

StageBreakdown::StageBreakdown(const std::vector<cwrtc::FrameStageLog::Entry> &sent,
                               const QVector<FarFrame> &received)
{
    // The first decoded frame of each time code, and the first captured
    // frame that carried it: later ones are repeats of the same picture.
    QHash<qint64, FarFrame> far;
    for (const FarFrame &frame : received) {
        if (frame.painted >= 0 && !far.contains(frame.painted))
            far.insert(frame.painted, frame);
    }
    QHash<qint64, bool> seen;
    for (const cwrtc::FrameStageLog::Entry &entry : sent) {
        // Skipped entries do not claim their time code, so a later converted entry with the same
        // tag can still be used.
        if (entry.tag < 0 || seen.contains(entry.tag) || entry.atUs[cwrtc::FrameStageLog::Converted] < 0)
            continue;
        seen.insert(entry.tag, true);
        Change change;
        change.painted = entry.tag;
        // The log is in microseconds. NAN rather than -1 marks a gap, since a real offset can be
        // negative.
        for (int step = 0; step < kSenderSteps; ++step)
            change.afterMs[step] = entry.atUs[step] < 0 ? NAN : afterPainting(entry.atUs[step] / 1000.0, entry.tag);
        const auto farFrame = far.constFind(entry.tag);
        // A change that the far end never decoded is kept, with its sender steps alone.
        const double farMs[3] = {farFrame == far.cend() ? -1 : farFrame->firstPacketMs,
                                 farFrame == far.cend() ? -1 : farFrame->lastPacketMs,
                                 farFrame == far.cend() ? -1 : farFrame->decodedMs};
        for (int i = 0; i < 3; ++i)
            change.afterMs[kSenderSteps + i] = farMs[i] < 0 ? NAN : afterPainting(farMs[i], entry.tag);
        m_changes.push_back(change);
    }
}

QStringList StageBreakdown::frameLines() const
{
    const QStringList names = stepNames();
    QStringList lines;
    for (const Change &change : m_changes) {
        QString line = QStringLiteral("painted=%1").arg(change.painted);
        for (int step = 0; step < kSteps; ++step) {
            if (!std::isnan(change.afterMs[step]))
                line += QStringLiteral(" %1=%2").arg(names[step], signedMs(change.afterMs[step]));
        }
        lines.append(line);
    }
    return lines;
}

QString StageBreakdown::summary() const
{
    const QStringList names = stepNames();
    QStringList parts{QStringLiteral("changes=%1").arg(m_changes.size())};
    for (int step = 0; step < kSteps; ++step) {
        std::vector<double> values;
        for (const Change &change : m_changes) {
            if (!std::isnan(change.afterMs[step]))
                values.push_back(change.afterMs[step]);
        }
        if (!values.empty())
            parts.append(QStringLiteral("%1_p50_ms=%2").arg(names[step], ms(median(values))));
    }
    // The gap into each step from the one before it that the change passed.
    for (int step = 1; step < kSteps; ++step) {
        // Missing steps are bridged: with converted at 4.0, encode_started missing and encoded at
        // 9.0, gap_to_encoded gets 5.0. Gap medians therefore need not add up to the differences
        // between the step medians.
        std::vector<double> gaps;
        for (const Change &change : m_changes) {
            int before = step - 1;
            while (before >= 0 && std::isnan(change.afterMs[before]))
                --before;
            if (before >= 0 && !std::isnan(change.afterMs[step]))
                gaps.push_back(change.afterMs[step] - change.afterMs[before]);
        }
        if (!gaps.empty())
            parts.append(QStringLiteral("gap_to_%1_p50_ms=%2").arg(names[step], ms(median(gaps))));
    }
    return parts.join(QLatin1Char(' '));
}
