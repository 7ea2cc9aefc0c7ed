#pragma once

#include <QImage>
#include <QRasterWindow>
#include <QTimer>

// Fills the screen with steadily changing content and paints, across the top
// band, the time of painting as blocks that survive video coding: a white
// marker block, 22 bits of milliseconds of this machine's monotonic clock
// (CLOCK_MONOTONIC, which every process here shares, so a far peer in
// another process can read the latency) and an even-parity block.
// TimeCodeProbe and the far peer read them back from decoded frames.
//
// Moving: repainted 60 times a second. Still (stillSeconds > 0): painted,
// then left alone for that long, then painted once more, and so on; every
// repaint is one change a damage-driven sender must deliver.
// Page flip (setPageFlip): still, but every repaint replaces the whole
// screen below the band with the other of two pages of dense black text on
// white, as a presenter's slide change does.
class TimeCodeWindow : public QRasterWindow
{
public:
    static constexpr int kBlocks = 24;
    static constexpr int kValueBits = 22;
    static constexpr int kBandDivisor = 12;
    static constexpr quint32 kValueMask = (1u << kValueBits) - 1;

    explicit TimeCodeWindow(int stillSeconds = 0);

    // The clock the time code carries, in milliseconds, kValueMask wide.
    static quint32 clockMs();

    // Alternates two text pages; with a folder, writes each page there as
    // page-N.rgb (raw RGB, 8 bits a channel, the window's size) for a far
    // peer to measure the decoded pages against. False when it cannot.
    bool setPageFlip(const QString &pagesFolder);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    static QImage textPage(int index, const QSize &size);
    void paintMoving(QPainter &painter, int band);
    void paintTimeCode(QPainter &painter, int band);

    QTimer m_repaint;
    bool m_pageFlip = false;
    QImage m_pages[2];
    int m_frame = 0;
};
