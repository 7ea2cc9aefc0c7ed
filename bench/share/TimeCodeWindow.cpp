#include "TimeCodeWindow.h"

#include <QPainter>

#include <time.h>

TimeCodeWindow::TimeCodeWindow(int stillSeconds)
{
    m_repaint.setInterval(stillSeconds > 0 ? stillSeconds * 1000 : 1000 / 60);
    connect(&m_repaint, &QTimer::timeout, this, [this] { update(); });
    m_repaint.start();
}

quint32 TimeCodeWindow::clockMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return quint32(qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000) & kValueMask;
}

void TimeCodeWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int w = width();
    const int h = height();
    const int band = h / kBandDivisor;
    ++m_frame;
    // Moving bars and a sweeping square below the band: every frame differs.
    for (int i = 0; i < 16; ++i) {
        const int hue = (i * 23 + m_frame * 3) % 360;
        painter.fillRect(QRect(i * w / 16, band, w / 16 + 1, h - band), QColor::fromHsv(hue, 200, 200));
    }
    const int side = h / 5;
    painter.fillRect(QRect((m_frame * 7) % qMax(1, w - side), band + (m_frame * 3) % qMax(1, h - band - side), side,
                           side),
                     Qt::black);

    const quint32 value = clockMs();
    int parity = 0;
    for (int block = 0; block < kBlocks; ++block) {
        bool white;
        if (block == 0) {
            white = true;
        } else if (block <= kValueBits) {
            white = (value >> (block - 1)) & 1;
            parity ^= int(white);
        } else {
            white = parity;
        }
        painter.fillRect(QRect(block * w / kBlocks, 0, w / kBlocks + 1, band), white ? Qt::white : Qt::black);
    }
}
