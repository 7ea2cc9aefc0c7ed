#pragma once

#include <QPoint>
#include <QSize>
#include <QVector>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

// A window over the whole shared screen that does what a button on it would:
// each press paints a white square where it landed, at once, on a thread and
// an X connection of its own (so the bench's waits never hold a repaint back).
// Notes when the press reached it and when the X server had the square
// (CLOCK_MONOTONIC, microseconds, the stand-in receiver's clock too).
// Xlib stays in the .cpp.
class ClickPainter
{
public:
    struct Press
    {
        QPoint at;
        int64_t pressedUs = 0;
        int64_t paintedUs = 0;
    };

    // The square's side, and where to look for it from the press: inside
    // the square, off the spot under the pointer (the shared picture has
    // the cursor drawn in there, hiding the square's centre).
    static constexpr int kSquare = 48;
    static constexpr QPoint kWatchOffset{-kSquare / 2 + 6, -kSquare / 2 + 6};

    explicit ClickPainter(const QSize &screen);
    ~ClickPainter();

    bool isValid() const { return m_valid; }
    // Back to a black screen, the presses forgotten; returns once the X
    // server has it.
    void clear();
    QVector<Press> presses() const;

    static int64_t nowMicros();

private:
    void run();

    QSize m_screen;
    bool m_valid = false;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_clearRequests{0};
    std::atomic<int> m_clearsDone{0};
    mutable std::mutex m_lock;
    QVector<Press> m_presses;
    std::thread m_thread;
    std::atomic<bool> m_started{false};
};
