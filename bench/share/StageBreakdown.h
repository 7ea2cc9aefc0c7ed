#pragma once

#include "FrameStageLog.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <vector>

// Where each change's time went, from its painting to its decoding at the
// other end: the sender's steps (from the engine's frame stage log, each
// frame known by the time code the capture read) joined with the far end's
// (when the first and last packet came and when it was decoded). Every time
// is placed as milliseconds after the painting; a step not known is left out.
class StageBreakdown
{
public:
    struct FarFrame
    {
        qint64 painted = -1; // the time code
        double firstPacketMs = -1; // monotonic milliseconds, -1: not known
        double lastPacketMs = -1;
        double decodedMs = -1;
    };

    StageBreakdown(const std::vector<cwrtc::FrameStageLog::Entry> &sent, const QVector<FarFrame> &received);

    // One line per change: "painted=P damage_seen=+1.2 ... decoded=+30.1".
    QStringList frameLines() const;
    // The median of each step's time after painting and of each gap between
    // successive steps, over the changes that passed both.
    QString summary() const;
    int changes() const { return int(m_changes.size()); }

    static QStringList stepNames();

private:
    static constexpr int kSteps = cwrtc::FrameStageLog::StageCount + 3;
    struct Change
    {
        qint64 painted = -1;
        double afterMs[kSteps];
    };

    std::vector<Change> m_changes;
};
