/*
 * Paints a time code band over content that is moving bars, or one of two prepared text pages. The
 * timer only asks for a repaint; paintEvent then advances m_frame, draws the content and puts the
 * band on top. The pages are drawn at the window's size when setPageFlip is called, so a later
 * resize does not redraw them.
 */
#include "TimeCodeWindow.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QRandomGenerator>

#include <time.h>

TimeCodeWindow::TimeCodeWindow(int stillSeconds)
{
    // Whole milliseconds: 1000 / 60 gives 16, a little faster than 60 repaints a second.
    m_repaint.setInterval(stillSeconds > 0 ? stillSeconds * 1000 : 1000 / 60);
    connect(&m_repaint, &QTimer::timeout, this, [this] { update(); });
    m_repaint.start();
}

quint32 TimeCodeWindow::clockMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // Wraps to 0 after 4194304 ms, about 70 minutes, so two readings can only be compared by their
    // masked difference.
    return quint32(qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000) & kValueMask;
}

bool TimeCodeWindow::setPageFlip(const QString &pagesFolder)
{
    m_pageFlip = true;
    for (int index = 0; index < 2; ++index) {
        m_pages[index] = textPage(index, size());
        if (pagesFolder.isEmpty())
            continue;
        QFile file(QDir(pagesFolder).filePath(QStringLiteral("page-%1.rgb").arg(index)));
        const QImage rgb = m_pages[index].convertToFormat(QImage::Format_RGB888);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        // Written row by row because QImage pads each row to a multiple of four bytes, while the
        // file holds exactly width * 3 bytes a row.
        for (int y = 0; y < rgb.height(); ++y) {
            const auto row = reinterpret_cast<const char *>(rgb.constScanLine(y));
            if (file.write(row, rgb.width() * 3) != rgb.width() * 3)
                return false;
        }
    }
    update();
    return true;
}

// A document page: paragraphs of words of varied length in a reading-size
// font, the same for an index on every run. Text is what screen codecs find
// hardest to keep sharp.
QImage TimeCodeWindow::textPage(int index, const QSize &size)
{
    QImage page(size, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(qMax(10, size.height() / 60));
    painter.setFont(font);
    painter.setPen(Qt::black);
    // The fixed seed makes the text repeatable; adding or reordering a draw below changes all the
    // text after it.
    QRandomGenerator random(quint32(1000 + index));
    const int lineHeight = font.pixelSize() * 3 / 2;
    const int margin = size.width() / 16;
    // Takes a letter as about 3/5 of the font size: at 1280x720 the font is 12, the margin 80 and
    // a line (1280 - 160) / 7 = 160 letters.
    const int lineLength = (size.width() - 2 * margin) / (font.pixelSize() * 3 / 5);
    int lineInParagraph = 0;
    for (int y = size.height() / kBandDivisor + 2 * lineHeight; y < size.height() - lineHeight; y += lineHeight) {
        // Paragraphs of four to nine lines, their last line shorter.
        const int paragraphLines = 4 + int(random.bounded(6));
        // The limit is drawn anew for each line, so a paragraph can end from its fourth line on
        // and does so by its ninth.
        const bool last = ++lineInParagraph >= paragraphLines;
        const int length = last ? lineLength / 3 + int(random.bounded(lineLength / 2)) : lineLength;
        QString line;
        while (line.size() < length) {
            const int letters = 2 + int(random.bounded(9));
            for (int i = 0; i < letters; ++i)
                line.append(QChar('a' + int(random.bounded(26))));
            line.append(QLatin1Char(' '));
        }
        painter.drawText(margin, y, line.trimmed());
        if (last) {
            lineInParagraph = 0;
            y += lineHeight / 2;
        }
    }
    return page;
}

void TimeCodeWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int band = height() / kBandDivisor;
    ++m_frame;
    if (m_pageFlip)
        painter.drawImage(0, 0, m_pages[m_frame % 2]);
    else
        paintMoving(painter, band);
    // Has to come last: the page image covers the band too.
    paintTimeCode(painter, band);
}

void TimeCodeWindow::paintMoving(QPainter &painter, int band)
{
    const int w = width();
    const int h = height();
    // Moving bars and a sweeping square below the band: every frame differs.
    for (int i = 0; i < 16; ++i) {
        const int hue = (i * 23 + m_frame * 3) % 360;
        painter.fillRect(QRect(i * w / 16, band, w / 16 + 1, h - band), QColor::fromHsv(hue, 200, 200));
    }
    const int side = h / 5;
    // The qMax keeps the remainder from dividing by zero when the square leaves no room to move.
    painter.fillRect(QRect((m_frame * 7) % qMax(1, w - side), band + (m_frame * 3) % qMax(1, h - band - side), side,
                           side),
                     Qt::black);
}

void TimeCodeWindow::paintTimeCode(QPainter &painter, int band)
{
    const int w = width();
    // Read once, so that all blocks show the same millisecond.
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
            // Parity covers the value bits only, not the marker, as readBlocks expects.
            white = parity;
        }
        // The extra pixel closes rounding gaps: at width 1280, block 2 starts at 106 and is 53
        // wide, but block 3 starts at 160. The next block paints over any overlap.
        painter.fillRect(QRect(block * w / kBlocks, 0, w / kBlocks + 1, band), white ? Qt::white : Qt::black);
    }
}
