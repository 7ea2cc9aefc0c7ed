#pragma once

#include <QAccessibleObject>
#include <QAccessibleTextInterface>
#include <QPointer>

class QQuickItem;

namespace orvel {

// What assistive technology sees of a one-line QML field that hides what is
// typed (a TextInput or TextField whose echoMode is not Normal). Qt Quick's
// own interface hands such a field's real text out as its value and through
// its text interface, so a screen reader would speak a PIN or password and
// any AT-SPI client could read it. This one says what the field is (its
// Accessible.name and description, a password edit) and hands out only the
// mask the field shows, one mask character per typed one, as native
// toolkits do. Qt main thread only.
class PasswordFieldAccessible : public QAccessibleObject, public QAccessibleTextInterface
{
public:
    explicit PasswordFieldAccessible(QQuickItem *field);

    // Makes this the interface of the field from now on: puts the factory
    // of this interface after Qt Quick's, so it is asked first (Qt Quick
    // installs its own when it is first imported), and drops an interface
    // Qt Quick already made for the field (it makes one as soon as the echo
    // mode is set while assistive technology is active). Idempotent.
    static void takeOver(QObject *field);

    bool isValid() const override;
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QRect rect() const override;
    QString text(QAccessible::Text type) const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleTextInterface: offsets count typed characters, texts are the mask.
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    // The mask has no words or lines: a character, or all of it.
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                             int *endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                            int *endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                         int *endOffset) const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

private:
    QQuickItem *field() const;
    QString mask() const;
    QString piece(int start, int end, int *startOffset, int *endOffset) const;
    QString attached(const char *name) const;

    static QAccessibleInterface *create(const QString &className, QObject *object);
};

} // namespace orvel
