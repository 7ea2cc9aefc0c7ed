/*
 * Offers the formatting at an editor's cursor as properties for a front end. The front end writes
 * the cursor position and both selection ends, and the format properties are worked out from them
 * on each read instead of being stored. The text and background colour live in the model, the
 * character and paragraph formatting in the attached document.
 */
#pragma once

#include "Shape.h"
#include "TextModel.h"

#include <QTextCursor>
#include <QUrl>

class QTextDocument;
class QTextCharFormat;

// A text box over a rich-text model. The item lays out nothing itself: the
// front end's editor is attached as target, and the item edits that editor's
// document: the formatting of the cursor or selection is exposed for a toolbar,
// and the model's text follows the document.
class TextShapeItem : public Shape<TextModel>
{
    Q_OBJECT
    Q_PROPERTY(QQuickItem *target READ target WRITE setTarget NOTIFY targetChanged)
    Q_PROPERTY(Qt::Alignment alignment READ alignment WRITE setAlignment NOTIFY alignmentChanged)
    Q_PROPERTY(int cursorPosition READ cursorPosition WRITE setCursorPosition NOTIFY cursorPositionChanged)
    Q_PROPERTY(int selectionStart READ selectionStart WRITE setSelectionStart NOTIFY selectionStartChanged)
    Q_PROPERTY(int selectionEnd READ selectionEnd WRITE setSelectionEnd NOTIFY selectionEndChanged)
    Q_PROPERTY(bool bold READ bold WRITE setBold NOTIFY boldChanged)
    Q_PROPERTY(bool italic READ italic WRITE setItalic NOTIFY italicChanged)
    Q_PROPERTY(bool underline READ underline WRITE setUnderline NOTIFY underlineChanged)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor NOTIFY textColorChanged)
    Q_PROPERTY(QString fontFamily READ fontFamily WRITE setFontFamily NOTIFY fontFamilyChanged)
    Q_PROPERTY(int fontSize READ fontSize WRITE setFontSize NOTIFY fontSizeChanged)
    Q_PROPERTY(bool bulletList READ bulletList WRITE setBulletList NOTIFY bulletListChanged)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor NOTIFY backgroundColorChanged)
    Q_PROPERTY(QUrl fileUrl READ fileUrl WRITE setFileUrl NOTIFY fileUrlChanged)

public:
    explicit TextShapeItem(QQuickItem *parent = nullptr, TextModel *model = nullptr);

    void addPoint(const QPointF &point) override;
    void createModel() override;
    void bindModel() override;
    bool pinchEnabled() const override { return false; }
    bool isValid() const override;
    bool hasContent() const override;
    QString text() const override;
    // Updates both document and model; notifyPersistence decides whether textChanged is emitted
    // for a change of the model.
    Q_INVOKABLE void setText(QString text, bool notifyPersistence) override;
    bool isInHitArea(QPointF point, int tolerance = -1) override;

    virtual Qt::Alignment alignment() const;
    // In whole points; 0 means that no size is known.
    virtual int fontSize() const;
    virtual void setFontSize(int size);

    QQuickItem *target() const { return m_target; }
    // Null detaches the editor and forgets its document.
    void setTarget(QQuickItem *target);
    void setAlignment(Qt::Alignment alignment);
    int cursorPosition() const { return m_cursorPosition; }
    void setCursorPosition(int position);
    int selectionStart() const { return m_selectionStart; }
    // Only stored: the next cursor built by workingCursor or selectionCursor picks it up.
    // Positions count characters of the document, as QTextCursor does.
    void setSelectionStart(int position) { m_selectionStart = position; }
    int selectionEnd() const { return m_selectionEnd; }
    void setSelectionEnd(int position) { m_selectionEnd = position; }
    bool bold() const;
    void setBold(bool bold);
    bool italic() const;
    void setItalic(bool italic);
    bool underline() const;
    void setUnderline(bool underline);
    QColor textColor() const;
    void setTextColor(const QColor &color);
    QString fontFamily() const;
    void setFontFamily(const QString &family);
    bool bulletList() const;
    void setBulletList(bool bullet);
    QColor backgroundColor() const;
    void setBackgroundColor(const QColor &color);
    QUrl fileUrl() const { return m_fileUrl; }
    void setFileUrl(const QUrl &url);

    // Null until a target that provides a text document is attached.
    QTextDocument *document() const { return m_document; }

    // Takes over the final frame and text of an edit. The text goes to the model and not to the
    // document, so the caller passes what the editor already shows.
    Q_INVOKABLE void resizeFinished(QPointF positionValue, QSizeF sizeValue, QString text, bool colorChanged = false,
                                    bool notifyPersistence = true);

Q_SIGNALS:
    void targetChanged();
    void alignmentChanged();
    void cursorPositionChanged();
    void selectionStartChanged();
    void selectionEndChanged();
    void boldChanged();
    void italicChanged();
    void underlineChanged();
    void textColorChanged();
    void fontFamilyChanged();
    void fontSizeChanged();
    void bulletListChanged();
    // Comes from the model through bindModel, and also along with the other format signals when
    // the cursor moves.
    void backgroundColorChanged();
    void fileUrlChanged();

protected:
    // The cursor the formatting works on: the selection, or the cursor position.
    QTextCursor workingCursor() const;
    // The selection alone, used for paragraph formats; null without a document, like
    // workingCursor.
    QTextCursor selectionCursor() const;
    // Applies a character format to the selection or, without one, to the word at the cursor.
    void mergeIntoWord(const QTextCharFormat &format);
    void emitFormatChanged();

    // Borrowed from the target's editor and not deleted here, so it must not be used once that
    // editor is gone.
    QTextDocument *m_document = nullptr;
    QQuickItem *m_target = nullptr;
    // -1 until the front end reports a position; workingCursor treats it as 0.
    int m_cursorPosition = -1;
    // Equal ends mean no selection, in which case workingCursor uses m_cursorPosition.
    int m_selectionStart = 0;
    int m_selectionEnd = 0;
    // Last URL given to setFileUrl, compared there to skip a repeated load.
    QUrl m_fileUrl;
};
