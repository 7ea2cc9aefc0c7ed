/*
 * Asks the X server who owns the compositing manager's selection and keeps the answer as a
 * property that announces its changes. The constructor looks once; later looks come from the timer
 * or from callers, and each goes through check() to setCompositing(), which stays quiet when
 * nothing changed.
 */
#include "CompositingWatch.h"

#include <QByteArray>
#include <QDebug>
#include <QGuiApplication>
#include <QTimer>

// Last: the X11 headers define macros that clash with Qt's names.
#include <X11/Xlib.h>

namespace orvel {

CompositingWatch::CompositingWatch(QObject *parent)
    : QObject(parent)
    , m_timer(new QTimer(this))
{
    // Leaving here keeps m_display null, so check() does nothing and compositing stays at its
    // initial true.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        qWarning() << "Compositing watch: no connection to the X server";
        return;
    }
    m_display = display;
    // The selection is per screen: screen 0 gives _NET_WM_CM_S0.
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(DefaultScreen(display));
    m_selection = XInternAtom(display, name.constData(), False);
    m_timer->setInterval(checkIntervalMs);
    connect(m_timer, &QTimer::timeout, this, &CompositingWatch::check);
    check();
}

CompositingWatch::~CompositingWatch()
{
    if (m_display)
        XCloseDisplay(static_cast<Display *>(m_display));
}

void CompositingWatch::setWatching(bool watching)
{
    if (m_watching == watching)
        return;
    m_watching = watching;
    // Without a connection to the X server there is nothing to look at.
    if (m_display && watching) {
        // The first tick comes only after a full interval, so look at once.
        check();
        m_timer->start();
    } else {
        m_timer->stop();
    }
    Q_EMIT watchingChanged();
}

void CompositingWatch::check()
{
    if (!m_display)
        return;
    setCompositing(XGetSelectionOwner(static_cast<Display *>(m_display), m_selection) != None);
}

void CompositingWatch::setCompositing(bool compositing)
{
    if (m_compositing == compositing)
        return;
    m_compositing = compositing;
    qInfo() << "Compositing manager" << (compositing ? "runs" : "does not run");
    Q_EMIT compositingChanged();
}

} // namespace orvel
