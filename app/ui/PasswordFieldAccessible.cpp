/*
 * Presents a Qt Quick text field that hides its input to assistive technology, handing out a mask
 * in place of the typed text. takeOver() registers create() with Qt, which then calls it for
 * objects that have no accessible interface yet. Values are read from the field by property name
 * at the time of each query, so no copy has to be kept in step. Text queries end in mask(); it and
 * attached() leave the isValid() test to their callers.
 */
#include "PasswordFieldAccessible.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>

namespace orvel {

namespace {

// QQuickTextInput::Normal; the other modes (Password, NoEcho,
// PasswordEchoOnEdit) all keep the text from whoever looks at the screen.
constexpr int normalEcho = 0;
const QChar defaultMaskCharacter(0x25CF);

// The class is matched by name and the mode read as a property, which needs none of Qt Quick's
// private headers. A null object counts as not hiding anything.
bool hidesTypedText(const QObject *object)
{
    return object && object->inherits("QQuickTextInput") && object->property("echoMode").toInt() != normalEcho;
}

} // namespace

PasswordFieldAccessible::PasswordFieldAccessible(QQuickItem *field)
    : QAccessibleObject(field)
{
}

void PasswordFieldAccessible::takeOver(QObject *field)
{
    // The last factory installed is asked first.
    QAccessible::removeFactory(&PasswordFieldAccessible::create);
    // Removing the factory first lets a repeated call move it back to the end of the list, ahead
    // of factories installed in between.
    QAccessible::installFactory(&PasswordFieldAccessible::create);
    if (!hidesTypedText(field))
        return;
    // Qt keeps one interface per object, so one made earlier by another factory would go on
    // answering for this field. Deleting it makes the next query go through create(). If this
    // query itself has just made a PasswordFieldAccessible, the cast succeeds and it stays.
    QAccessibleInterface *current = QAccessible::queryAccessibleInterface(field);
    if (current && !dynamic_cast<PasswordFieldAccessible *>(current))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(current));
}

// Returning null passes the object on to the next factory. The cast relies on hidesTypedText()
// having admitted only a QQuickTextInput, which is a QQuickItem.
QAccessibleInterface *PasswordFieldAccessible::create(const QString &, QObject *object)
{
    if (!hidesTypedText(object))
        return nullptr;
    return new PasswordFieldAccessible(static_cast<QQuickItem *>(object));
}

QQuickItem *PasswordFieldAccessible::field() const
{
    return static_cast<QQuickItem *>(object());
}

// Turns false once the field is destroyed, while a client may still hold this interface; hence the
// test before field() is used elsewhere.
bool PasswordFieldAccessible::isValid() const
{
    return QAccessibleObject::isValid() && field();
}

QWindow *PasswordFieldAccessible::window() const
{
    return isValid() ? field()->window() : nullptr;
}

QAccessibleInterface *PasswordFieldAccessible::parent() const
{
    if (!isValid())
        return nullptr;
    // Null while the field is in no scene; the walk then relies on the ancestors alone.
    QQuickWindow *window = field()->window();
    // The nearest ancestor Qt Quick makes accessible; the scene's root stands for the window.
    for (QQuickItem *ancestor = field()->parentItem(); ancestor; ancestor = ancestor->parentItem()) {
        if (window && ancestor == window->contentItem())
            return QAccessible::queryAccessibleInterface(window);
        if (QAccessibleInterface *found = QAccessible::queryAccessibleInterface(ancestor))
            return found;
    }
    return window ? QAccessible::queryAccessibleInterface(window) : nullptr;
}

QAccessibleInterface *PasswordFieldAccessible::child(int) const
{
    return nullptr;
}

int PasswordFieldAccessible::childCount() const
{
    return 0;
}

int PasswordFieldAccessible::indexOfChild(const QAccessibleInterface *) const
{
    return -1;
}

QAccessibleInterface *PasswordFieldAccessible::childAt(int, int) const
{
    return nullptr;
}

QAccessible::Role PasswordFieldAccessible::role() const
{
    return QAccessible::EditableText;
}

QAccessible::State PasswordFieldAccessible::state() const
{
    QAccessible::State state;
    // With the field gone, only the invalid flag is reported, since the rest would have to be read
    // from it.
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    QQuickItem *item = field();
    state.passwordEdit = true;
    state.editable = !item->property("readOnly").toBool();
    state.readOnly = !state.editable;
    state.focusable = item->activeFocusOnTab();
    state.focused = item->hasActiveFocus();
    state.disabled = !item->isEnabled();
    state.invisible = !item->window() || !item->window()->isVisible() || !item->isVisible()
                      || qFuzzyIsNull(item->opacity());
    return state;
}

QRect PasswordFieldAccessible::rect() const
{
    // An invisible field reports an empty rectangle. Otherwise the position is in screen
    // coordinates, and fractions of the size are cut off: a width of 120.7 becomes 120.
    if (!isValid() || state().invisible)
        return {};
    QQuickItem *item = field();
    return QRect(item->mapToGlobal(QPointF(0, 0)).toPoint(), QSize(int(item->width()), int(item->height())));
}

// Reads a property that QML attached to the field, such as Accessible.name. The field's QML
// context is needed to resolve the type name "Accessible"; if the property can't be read, the
// result is an empty string.
QString PasswordFieldAccessible::attached(const char *name) const
{
    QQuickItem *item = field();
    return QQmlProperty(item, QStringLiteral("Accessible.") + QLatin1String(name), qmlContext(item)).read().toString();
}

QString PasswordFieldAccessible::text(QAccessible::Text type) const
{
    if (!isValid())
        return {};
    switch (type) {
    case QAccessible::Name:
        return attached("name");
    case QAccessible::Description:
        return attached("description");
    case QAccessible::Value:
        return mask();
    default:
        return {};
    }
}

// Built from the length alone, without reading the typed text: length 5 with "*" gives "*****".
// One mask character per unit of length keeps offsets in step with the field's cursor and
// selection. NoEcho gives an empty mask whatever the length, so the length isn't told either.
QString PasswordFieldAccessible::mask() const
{
    const int typed = field()->property("length").toInt();
    if (typed <= 0 || field()->property("echoMode").toInt() == 1 /* NoEcho: nothing shown */)
        return {};
    const QString shownCharacter = field()->property("passwordCharacter").toString();
    return QString(typed, shownCharacter.isEmpty() ? defaultMaskCharacter : shownCharacter.at(0));
}

// The cast to the text interface must come before the conversion to void*, because that base may
// lie at another address than the object itself.
void *PasswordFieldAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleObject::interface_cast(type);
}

// There is at most one selection, index 0; other indexes and a destroyed field give the empty
// range 0 to 0.
void PasswordFieldAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
    if (selectionIndex != 0 || !isValid())
        return;
    *startOffset = field()->property("selectionStart").toInt();
    *endOffset = field()->property("selectionEnd").toInt();
}

int PasswordFieldAccessible::selectionCount() const
{
    if (!isValid())
        return 0;
    // Equal ends mean that nothing is selected: 3 and 3 count as 0 selections, 1 and 3 as one.
    return field()->property("selectionStart").toInt() != field()->property("selectionEnd").toInt() ? 1 : 0;
}

// Selecting from assistive technology is not offered, as for other Qt Quick fields.
void PasswordFieldAccessible::addSelection(int, int) {}
void PasswordFieldAccessible::removeSelection(int) {}
void PasswordFieldAccessible::setSelection(int, int, int) {}

int PasswordFieldAccessible::cursorPosition() const
{
    return isValid() ? field()->property("cursorPosition").toInt() : 0;
}

void PasswordFieldAccessible::setCursorPosition(int position)
{
    if (isValid())
        field()->setProperty("cursorPosition", position);
}

// The end is exclusive: 1 to 3 gives two mask characters. An end past the mask is cut to its
// length.
QString PasswordFieldAccessible::text(int startOffset, int endOffset) const
{
    if (!isValid() || endOffset < startOffset)
        return {};
    return mask().mid(startOffset, endOffset - startOffset);
}

int PasswordFieldAccessible::characterCount() const
{
    return isValid() ? mask().size() : 0;
}

// Serves the three offset queries below with the range from start up to, but not including, end.
// An empty range or one outside the mask sets both offsets to -1: with 5 characters, 4 to 5 is
// accepted and 5 to 6 refused.
QString PasswordFieldAccessible::piece(int start, int end, int *startOffset, int *endOffset) const
{
    const int count = characterCount();
    if (start < 0 || end > count || start >= end) {
        *startOffset = -1;
        *endOffset = -1;
        return {};
    }
    *startOffset = start;
    *endOffset = end;
    return text(start, end);
}

// Offset 0 asks for -1 to 0, which piece() refuses, as nothing precedes the first character. For
// other boundaries the whole mask is a single unit with nothing before it, and the empty range 0
// to 0 yields the same refusal.
QString PasswordFieldAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                                  int *startOffset, int *endOffset) const
{
    if (boundaryType == QAccessible::CharBoundary)
        return piece(offset - 1, offset, startOffset, endOffset);
    return piece(0, 0, startOffset, endOffset);
}

QString PasswordFieldAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                                 int *startOffset, int *endOffset) const
{
    // With 5 characters, offset 3 gives the last one (4 to 5), and offset 4 gives nothing.
    if (boundaryType == QAccessible::CharBoundary)
        return piece(offset + 1, offset + 2, startOffset, endOffset);
    return piece(0, 0, startOffset, endOffset);
}

QString PasswordFieldAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                              int *startOffset, int *endOffset) const
{
    if (boundaryType == QAccessible::CharBoundary)
        return piece(offset, offset + 1, startOffset, endOffset);
    // A mask has no words or lines to tell apart, so each larger unit is the entire mask; an empty
    // mask is refused by piece().
    return piece(0, characterCount(), startOffset, endOffset);
}

QRect PasswordFieldAccessible::characterRect(int) const
{
    return {};
}

int PasswordFieldAccessible::offsetAtPoint(const QPoint &) const
{
    return -1;
}

void PasswordFieldAccessible::scrollToSubstring(int, int) {}

// Reports no attributes, over an empty range at the offset asked for.
QString PasswordFieldAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    *startOffset = offset;
    *endOffset = offset;
    return {};
}

} // namespace orvel
