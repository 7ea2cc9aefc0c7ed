/*
 * Turns decoded input records into fake X events on a private display connection. Mouse and wheel
 * records are scaled, clamped to the primary screen and sent as motion and button events. A key
 * goes from record to keysym, then to a keycode that already bears it or to a spare one remapped
 * for it. The held-key table links a press to its release, so both use the same keycode even if
 * the mapping changes in between. The constructor must find the spare keycodes before the first
 * key, and a null display turns the public operations into no-ops.
 */
#include "XTestSystemCursor.h"

#include "DisplayLayout.h"

#include <QDebug>
#include <QtGlobal>

#include <atomic>
#include <memory>
#include <vector>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace orvel {

namespace {

constexpr quint32 kQtKeyAltGr = 0x01001103;
constexpr int kWheelStep = 120;
// A wheel record never turns into more notches than this: the display sends
// one record per wheel event, and a larger delta is not a real wheel.
constexpr qint64 kMaxNotchesPerRecord = 50;
constexpr unsigned int kLeftButton = 1;
constexpr unsigned int kRightButton = 3;
constexpr unsigned int kWheelUpButton = 4;
constexpr unsigned int kWheelDownButton = 5;
constexpr unsigned long kUnicodeKeysymBase = 0x01000000;

// Said once per process: every session makes an injector.
void reportUnavailableOnce(const char *signature, const char *reason)
{
    static std::atomic<bool> reported{false};
    // exchange() returns the earlier value, so just the first caller logs, even with several
    // threads, and a later, different reason is not reported.
    if (!reported.exchange(true))
        qWarning().noquote() << signature << "Touch-back input is not injected:" << reason;
}

// The keysym of the key a Qt key code names; 0 when it names none.
unsigned long keysymOfQtKey(quint32 key)
{
    switch (key) {
    case 0x01000000: return XK_Escape;
    case 0x01000001: return XK_Tab;
    case 0x01000003: return XK_BackSpace;
    case 0x01000004:
    case 0x01000005: return XK_Return;
    case 0x01000006: return XK_Insert;
    case 0x01000007: return XK_Delete;
    case 0x01000010: return XK_Home;
    case 0x01000011: return XK_End;
    case 0x01000012: return XK_Left;
    case 0x01000013: return XK_Up;
    case 0x01000014: return XK_Right;
    case 0x01000015: return XK_Down;
    case 0x01000016: return XK_Prior;
    case 0x01000017: return XK_Next;
    case 0x01000020: return XK_Shift_L;
    case 0x01000021: return XK_Control_L;
    case 0x01000023: return XK_Alt_L;
    case 0x01000024: return XK_Caps_Lock;
    case 0x01000025: return XK_Num_Lock;
    case 0x01000026: return XK_Scroll_Lock;
    default: break;
    }
    // The function keys are consecutive in both numberings, so the offset carries over: 0x01000030
    // gives F1 and 0x01000047, 23 further, gives F24.
    if (key >= 0x01000030 && key <= 0x01000047)
        return XK_F1 + (key - 0x01000030);
    if (key >= '0' && key <= '9')
        return key;
    // The letter's key; which case it types is the modifiers' business.
    if (key >= 'A' && key <= 'Z')
        return key - 'A' + XK_a;
    return 0;
}

// The keysym that types one Unicode code point; 0 for the control
// characters that type nothing.
unsigned long keysymOfCodePoint(quint32 codePoint)
{
    switch (codePoint) {
    case 0x08: return XK_BackSpace;
    case 0x09: return XK_Tab;
    case 0x0a:
    case 0x0d: return XK_Return;
    case 0x1b: return XK_Escape;
    case 0x7f: return XK_Delete;
    default: break;
    }
    if (codePoint < 0x20 || (codePoint >= 0x80 && codePoint < 0xa0))
        return 0;
    // Latin-1 keysyms are the code points themselves.
    if (codePoint <= 0xff)
        return codePoint;
    // Beyond Latin-1 the keysym is the code point with the base bit set: U+20AC becomes
    // 0x010020AC.
    return kUnicodeKeysymBase | codePoint;
}

bool isHighSurrogate(quint32 unit)
{
    return unit >= 0xd800 && unit <= 0xdbff;
}

bool isLowSurrogate(quint32 unit)
{
    return unit >= 0xdc00 && unit <= 0xdfff;
}

// The server's current core keyboard mapping.
class KeyboardMapping
{
public:
    // Takes a snapshot that later remaps do not update, so a new object is built for each lookup.
    explicit KeyboardMapping(Display *display)
    {
        XDisplayKeycodes(display, &m_min, &m_max);
        m_symbols = XGetKeyboardMapping(display, KeyCode(m_min), m_max - m_min + 1, &m_perKeycode);
    }
    ~KeyboardMapping()
    {
        if (m_symbols)
            XFree(m_symbols);
    }
    // A copy would free the same symbol table twice.
    KeyboardMapping(const KeyboardMapping &) = delete;
    KeyboardMapping &operator=(const KeyboardMapping &) = delete;

    int minKeycode() const { return m_min; }
    // Without a table the last keycode lies below the first, so loops over the range run zero
    // times and at() never touches the null pointer.
    int maxKeycode() const { return m_symbols ? m_max : m_min - 1; }
    int perKeycode() const { return m_perKeycode; }
    // The table holds one row of m_perKeycode keysyms per keycode, starting at m_min. With m_min 8
    // and 7 per row, keycode 10 at level 1 is entry 2 * 7 + 1 = 15.
    KeySym at(int keycode, int level) const { return m_symbols[(keycode - m_min) * m_perKeycode + level]; }

    // The first keycode with keysym at level 0 (exact) or at any level.
    int find(unsigned long keysym, bool exact) const
    {
        for (int keycode = minKeycode(); keycode <= maxKeycode(); ++keycode) {
            const int levels = exact ? 1 : m_perKeycode;
            for (int level = 0; level < levels; ++level) {
                if (at(keycode, level) == keysym)
                    return keycode;
            }
        }
        // Zero can mean "not found" because X keycodes start at 8.
        return 0;
    }

    bool isEmpty(int keycode) const
    {
        for (int level = 0; level < m_perKeycode; ++level) {
            if (at(keycode, level) != NoSymbol)
                return false;
        }
        return true;
    }

private:
    int m_min = 0;
    int m_max = 0;
    int m_perKeycode = 0;
    KeySym *m_symbols = nullptr;
};

// Xlib queues the MappingNotify events every remap sends to all clients,
// this one included; nothing here reads them.
void dropQueuedEvents(Display *display)
{
    XEvent event;
    // XNextEvent blocks on an empty queue, hence the check before each read.
    while (XPending(display) > 0)
        XNextEvent(display, &event);
}

} // namespace

XTestSystemCursor::XTestSystemCursor()
{
    if (DisplayLayout::isWaylandSession()) {
        reportUnavailableOnce(Q_FUNC_INFO, "this is a Wayland session");
        return;
    }
    m_display = XOpenDisplay(nullptr);
    if (!m_display) {
        reportUnavailableOnce(Q_FUNC_INFO, "no X display");
        return;
    }
    int eventBase = 0;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    if (!XTestQueryExtension(m_display, &eventBase, &errorBase, &major, &minor)) {
        reportUnavailableOnce(Q_FUNC_INFO, "the X server has no XTest extension");
        // The pointer is cleared after closing because the other methods and the destructor take a
        // non-null display as usable.
        XCloseDisplay(m_display);
        m_display = nullptr;
        return;
    }
    findSpareKeycodes();
}

XTestSystemCursor::~XTestSystemCursor()
{
    if (!m_display)
        return;
    // Held keys are released before the mappings are cleared, while their keycodes still carry the
    // keysyms they were pressed with.
    for (const int keycode : qAsConst(m_held))
        key(keycode, false);
    std::vector<KeySym> nothing(size_t(qMax(1, m_keysymsPerKeycode)), NoSymbol);
    for (auto it = m_remapped.cbegin(); it != m_remapped.cend(); ++it)
        XChangeKeyboardMapping(m_display, it.key(), m_keysymsPerKeycode, nothing.data(), 1);
    XSync(m_display, False);
    XCloseDisplay(m_display);
}

void XTestSystemCursor::findSpareKeycodes()
{
    const KeyboardMapping mapping(m_display);
    m_keysymsPerKeycode = mapping.perKeycode();
    for (int keycode = mapping.minKeycode(); keycode <= mapping.maxKeycode(); ++keycode) {
        // Only keycodes empty at this moment qualify. They stay in the list after being remapped,
        // which is what allows their reuse.
        if (mapping.isEmpty(keycode))
            m_spareKeycodes.append(keycode);
    }
}

void XTestSystemCursor::mouseEvent(bool accepted, int button, int buttons, bool /*wasHeld*/, int /*modifiers*/, int x,
                                   int y, const QSize &scaledSize, const QSize &screenSize)
{
    if (!m_display || !accepted)
        return;
    const QPoint point = toScreen(x, y, scaledSize, screenSize);
    switch (button) {
    case Qt::NoButton:
        moveTo(point.x(), point.y());
        break;
    case Qt::LeftButton:
        // Pressed only while the left button alone is held.
        if (buttons == Qt::LeftButton) {
            moveTo(point.x(), point.y());
            // The parameter named button hides the method, so the call needs this->.
            this->button(kLeftButton, true);
        } else {
            // A release sends no motion first, so it happens wherever the pointer already is.
            this->button(kLeftButton, false);
        }
        break;
    case Qt::RightButton:
        if (buttons == Qt::RightButton) {
            moveTo(point.x(), point.y());
            this->button(kRightButton, true);
        } else {
            this->button(kRightButton, false);
        }
        break;
    default:
        break;
    }
}

void XTestSystemCursor::wheelEvent(bool accepted, const QPoint &angleDelta, int /*buttons*/, int /*modifiers*/,
                                   const QPoint & /*pixelDelta*/, int x, int y, const QSize &scaledSize,
                                   const QSize &screenSize)
{
    if (!m_display || !accepted)
        return;
    const QPoint point = toScreen(x, y, scaledSize, screenSize);
    // X delivers wheel clicks to the window under the pointer, so the move has to come first.
    moveTo(point.x(), point.y());
    // X scrolls by whole notches; what is left of a notch waits for the next
    // record, as a fine-grained wheel's deltas add up.
    m_wheelRemainder += angleDelta.y();
    // A remainder of 90 plus a delta of 60 makes 150: one notch, with 30 left over. Division
    // truncates toward zero, so -150 gives one notch down and leaves -30.
    const qint64 notches = qBound(-kMaxNotchesPerRecord, m_wheelRemainder / kWheelStep, kMaxNotchesPerRecord);
    // The bound throws away what the notch limit cut off. A delta of 12000 scrolls 50 notches and
    // keeps 119, not 6000, so the surplus does not scroll on with later records.
    m_wheelRemainder = qBound<qint64>(-kWheelStep + 1, m_wheelRemainder - notches * kWheelStep, kWheelStep - 1);
    const unsigned int wheelButton = notches > 0 ? kWheelUpButton : kWheelDownButton;
    for (qint64 i = 0; i < qAbs(notches); ++i) {
        button(wheelButton, true);
        button(wheelButton, false);
    }
}

void XTestSystemCursor::keyPress(quint32 key, quint32 /*modifiers*/, bool isUnicode)
{
    if (!m_display)
        return;
    dropQueuedEvents(m_display);
    const unsigned long keysym = keysymFor(key, isUnicode, true);
    if (!keysym)
        return;
    // A second press of a held key is the display's auto-repeat.
    if (const auto held = m_held.constFind(keysym); held != m_held.constEnd()) {
        // The recorded keycode is used again, so a repeat needs neither a lookup nor another
        // remap.
        this->key(*held, true);
        return;
    }
    // Text must come out as exactly that character, so only a key that types
    // it without modifiers will do; a named key may be any key bearing it.
    const bool text = isUnicode || keysymOfQtKey(key) == 0;
    // On a US layout "!" is found only at the shifted level of the 1 key. As text it therefore
    // fails the exact search and goes on to a spare keycode.
    int keycode = keycodeFor(keysym, text);
    if (!keycode)
        keycode = remapSpareKeycode(keysym);
    if (!keycode) {
        qWarning().noquote() << Q_FUNC_INFO << "No spare key to type keysym" << Qt::hex << keysym;
        return;
    }
    // Recorded before the event is sent; remapSpareKeycode() also relies on this table to leave
    // held keycodes alone.
    m_held.insert(keysym, keycode);
    this->key(keycode, true);
}

void XTestSystemCursor::keyRelease(quint32 key, quint32 /*modifiers*/, bool isUnicode)
{
    if (!m_display)
        return;
    dropQueuedEvents(m_display);
    const unsigned long keysym = keysymFor(key, isUnicode, false);
    if (!keysym)
        return;
    // take() gives 0 for a key not recorded as held. The release then falls back to the current
    // mapping, but never remaps a spare keycode for it.
    int keycode = m_held.take(keysym);
    if (!keycode)
        keycode = keycodeFor(keysym, isUnicode || keysymOfQtKey(key) == 0);
    if (keycode)
        this->key(keycode, false);
}

unsigned long XTestSystemCursor::keysymFor(quint32 key, bool isUnicode, bool press)
{
    // This comes first because the low 16 bits of this code, 0x1103, would otherwise be typed as a
    // character.
    if (key == kQtKeyAltGr)
        return 0;
    if (!isUnicode) {
        if (const unsigned long keysym = keysymOfQtKey(key))
            return keysym;
    }
    const quint32 unit = key & 0xffff;
    if (isHighSurrogate(unit)) {
        // Only a press stores the high half, and its release leaves it in place. The pair thus
        // survives the order press high, release high, press low, release low.
        if (press)
            m_pendingHighSurrogate = unit;
        return 0;
    }
    if (isLowSurrogate(unit)) {
        // The high half is already used up by now, so the release finds its keysym through the low
        // half alone; without a recorded press it gets 0.
        if (!press)
            return m_pairKeysyms.take(unit);
        if (!m_pendingHighSurrogate)
            return 0;
        // For the units 0xD83D and 0xDE00: 0x3D << 10 is 0xF400 and the low part is 0x200, which
        // gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
        const quint32 codePoint = 0x10000 + ((m_pendingHighSurrogate - 0xd800) << 10) + (unit - 0xdc00);
        m_pendingHighSurrogate = 0;
        const unsigned long keysym = keysymOfCodePoint(codePoint);
        m_pairKeysyms.insert(unit, keysym);
        return keysym;
    }
    // Pressing an ordinary character abandons a high half whose partner never came, so it cannot
    // join a later low half.
    if (press)
        m_pendingHighSurrogate = 0;
    return keysymOfCodePoint(unit);
}

int XTestSystemCursor::keycodeFor(unsigned long keysym, bool exactLevel)
{
    const KeyboardMapping mapping(m_display);
    const int keycode = mapping.find(keysym, exactLevel);
    // Finding a character on a spare keycode counts as use and moves it to the back of the reuse
    // order. removeOne() is false for ordinary keys, so they never enter the list.
    if (keycode && m_spareKeycodes.removeOne(keycode))
        m_spareKeycodes.append(keycode);
    return keycode;
}

int XTestSystemCursor::remapSpareKeycode(unsigned long keysym)
{
    const QList<int> heldKeycodes = m_held.values();
    for (int i = 0; i < m_spareKeycodes.size(); ++i) {
        const int keycode = m_spareKeycodes.at(i);
        // Remapping a held keycode would change the key under a press that is still waiting for
        // its release.
        if (heldKeycodes.contains(keycode))
            continue;
        // With spares 97, 98, 99 and 97 held, 98 is chosen and the order becomes 97, 99, 98.
        // Shifting the list inside the loop is harmless because this pass returns.
        m_spareKeycodes.move(i, m_spareKeycodes.size() - 1);
        // Every level the same, so Shift or Caps Lock held at this computer
        // does not change the character.
        std::vector<KeySym> symbols(size_t(m_keysymsPerKeycode), keysym);
        XChangeKeyboardMapping(m_display, keycode, m_keysymsPerKeycode, symbols.data(), 1);
        // Waits until the server has processed the new mapping, before keyPress() sends the key
        // event that depends on it.
        XSync(m_display, False);
        m_remapped.insert(keycode, keysym);
        return keycode;
    }
    return 0;
}

void XTestSystemCursor::moveTo(int x, int y)
{
    if (!m_display || x < 0 || y < 0)
        return;
    QRect screen = DisplayLayout::primaryScreenGeometry(m_display);
    if (screen.isEmpty())
        return;
    // Fake motion takes root window coordinates, so the screen's origin is added after clamping.
    // On a screen at x = 1920 that is 1920 wide, x = 2500 becomes 1920 + 1919 = 3839.
    const int screenX = screen.x() + qMin(x, screen.width() - 1);
    const int screenY = screen.y() + qMin(y, screen.height() - 1);
    XTestFakeMotionEvent(m_display, DefaultScreen(m_display), screenX, screenY, CurrentTime);
    XFlush(m_display);
}

void XTestSystemCursor::button(unsigned int number, bool press)
{
    // There is no display check here, so callers must have made it. The last argument is a delay
    // in milliseconds, and CurrentTime is 0, meaning at once.
    XTestFakeButtonEvent(m_display, number, press ? True : False, CurrentTime);
    XFlush(m_display);
}

void XTestSystemCursor::key(int keycode, bool press)
{
    XTestFakeKeyEvent(m_display, unsigned(keycode), press ? True : False, CurrentTime);
    // Xlib buffers requests; without the flush the key event could wait until a later call sends
    // the buffer.
    XFlush(m_display);
}

} // namespace orvel
