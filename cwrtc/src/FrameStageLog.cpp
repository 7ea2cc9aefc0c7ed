#include "FrameStageLog.h"

#include <algorithm>

namespace cwrtc {

namespace {

// A bench's minutes at 60 frames a second; older frames are dropped so that
// a log nobody takes stays bounded.
constexpr size_t kMaxEntries = 20000;
// Steps arrive for the newest frames: only these are searched.
constexpr size_t kSearchedEntries = 64;

} // namespace

FrameStageLog &FrameStageLog::instance()
{
    static FrameStageLog log;
    return log;
}

void FrameStageLog::start(Tagger tagger)
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_tagger = std::move(tagger);
    m_entries.clear();
    m_enabled.store(true, std::memory_order_relaxed);
}

void FrameStageLog::stop()
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_enabled.store(false, std::memory_order_relaxed);
    m_tagger = nullptr;
}

void FrameStageLog::record(int64_t captureUs, Stage stage, int64_t atUs)
{
    if (!isEnabled() || stage < 0 || stage >= StageCount)
        return;
    std::lock_guard<std::mutex> locker(m_lock);
    int64_t &at = entryFor(captureUs).atUs[stage];
    // The first time counts: an encoder may report a frame in parts.
    if (at < 0)
        at = atUs;
}

void FrameStageLog::tag(int64_t captureUs, const uint8_t *argb, int stride, int width, int height)
{
    if (!isEnabled())
        return;
    std::lock_guard<std::mutex> locker(m_lock);
    if (m_tagger)
        entryFor(captureUs).tag = m_tagger(argb, stride, width, height);
}

std::vector<FrameStageLog::Entry> FrameStageLog::take()
{
    std::lock_guard<std::mutex> locker(m_lock);
    std::vector<Entry> taken;
    taken.swap(m_entries);
    return taken;
}

FrameStageLog::Entry &FrameStageLog::entryFor(int64_t captureUs)
{
    const size_t searched = std::min(m_entries.size(), kSearchedEntries);
    for (size_t i = 0; i < searched; ++i) {
        Entry &entry = m_entries[m_entries.size() - 1 - i];
        if (entry.captureUs == captureUs)
            return entry;
    }
    if (m_entries.size() >= kMaxEntries)
        m_entries.erase(m_entries.begin(), m_entries.begin() + kMaxEntries / 2);
    m_entries.push_back(Entry{});
    m_entries.back().captureUs = captureUs;
    return m_entries.back();
}

} // namespace cwrtc
