#pragma once

#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>

namespace orvel {

// The QML singleton "Utils" of module "Screen": the scale factor every QML
// size and font size goes through, screen sizes, the touch-screen test,
// checks of local file URLs and the clipboard; plus two display helpers the
// meeting layer uses. Qt main thread only.
class Utils : public QObject
{
    Q_OBJECT

public:
    // The scale factor and touch flag of the primary screen, fixed here.
    explicit Utils(QObject *parent = nullptr);
    // For a screen of the given size in device-independent pixels.
    explicit Utils(const QSize &primaryScreenSize, QObject *parent = nullptr);

    // The smaller of max(w, h) / 1920 and min(w, h) / 1080: 1 on a 1920x1080 screen.
    static double scaleFactorFor(const QSize &screenSize);

    Q_INVOKABLE double scale(int value) const;
    Q_INVOKABLE double scaleFont(int value) const;
    Q_INVOKABLE int scaledWidth() const;
    Q_INVOKABLE int scaledHeight() const;
    Q_INVOKABLE int width() const;
    Q_INVOKABLE int height() const;
    Q_INVOKABLE bool touchScreen() const { return m_touchScreen; }
    Q_INVOKABLE bool isBackgroundValid(const QString &file) const;
    Q_INVOKABLE bool isLocalFile(const QString &path) const;
    Q_INVOKABLE void copyToClipboard(const QString &text) const;
    Q_INVOKABLE QRect platformSafeMargins() const { return {}; }
    // For a field that hides what is typed: assistive technology gets the
    // mask, never the text (see PasswordFieldAccessible).
    Q_INVOKABLE void hideTypedTextFromAssistiveTechnology(QObject *field) const;

    // Index of the primary display among the screens, -1 without one.
    static int primaryDisplayIndex();
    // Size in physical pixels of the display at the index; past the last
    // display, the primary display's.
    static QSize displaySize(int index);

    // Backgrounds larger than this are refused.
    static constexpr qint64 maxBackgroundBytes = 2097152;

private:
    double m_scaleFactor = 1.0;
    bool m_touchScreen = false;
};

} // namespace orvel
