#pragma once

#include <QObject>

class QTimer;

namespace orvel {

// Whether a compositing manager runs on the X screen the program shows on:
// one does while some client owns the selection _NET_WM_CM_S<screen>.
// Without one, a window with a transparent colour shows black instead of
// what lies beneath it. Looked at again every second while watching (the pen
// overlay watches while it is open), so a compositor that starts or stops
// then is noticed; otherwise only when asked (check()). Outside X (Wayland composites always) it is
// taken to run. The QML singleton "Compositing" of module "Screen". Qt main
// thread only.
class CompositingWatch : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool compositing READ compositing NOTIFY compositingChanged)
    Q_PROPERTY(bool watching READ watching WRITE setWatching NOTIFY watchingChanged)

public:
    explicit CompositingWatch(QObject *parent = nullptr);
    ~CompositingWatch() override;

    bool compositing() const { return m_compositing; }
    bool watching() const { return m_watching; }
    void setWatching(bool watching);

    // Looks at the selection now rather than at the next tick.
    Q_INVOKABLE void check();

    static constexpr int checkIntervalMs = 1000;

Q_SIGNALS:
    void compositingChanged();
    void watchingChanged();

private:
    void setCompositing(bool compositing);

    // The program's own connection to the X server (a Display*), so the
    // look does not depend on the platform plugin's private interface.
    void *m_display = nullptr;
    unsigned long m_selection = 0;
    QTimer *m_timer = nullptr;
    bool m_compositing = true;
    bool m_watching = false;
};

} // namespace orvel
