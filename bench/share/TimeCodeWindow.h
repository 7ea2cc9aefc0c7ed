#pragma once

#include <QElapsedTimer>
#include <QRasterWindow>
#include <QTimer>

// Fills the screen with steadily changing content and paints, across the top
// band, the time of painting as blocks that survive video coding: a white
// marker block, 22 bits of milliseconds (since the shared clock started) and
// an even-parity block. TimeCodeProbe reads them back from decoded frames.
class TimeCodeWindow : public QRasterWindow
{
public:
    static constexpr int kBlocks = 24;
    static constexpr int kValueBits = 22;
    static constexpr int kBandDivisor = 12;

    explicit TimeCodeWindow(const QElapsedTimer &clock);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const QElapsedTimer &m_clock;
    QTimer m_repaint;
    int m_frame = 0;
};
