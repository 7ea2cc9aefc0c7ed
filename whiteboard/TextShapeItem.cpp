/*
 * Edits the QTextDocument of an attached editor while a TextModel holds the text to keep.
 * setTarget fetches the document and fills it from the model. From then on the format getters
 * read, and the setters change, a cursor built afresh for each call from the stored cursor
 * position and selection. setText brings document and model to the same text, and setFileUrl feeds
 * a file through it. Without a document the getters return defaults.
 */
#include "TextShapeItem.h"

#include <QFile>
#include <QQuickTextDocument>
#include <QTextBlock>
#include <QTextCodec>
#include <QTextDocument>
#include <QTextList>

namespace {
// Registers the pointer type during static initialisation, before setTarget reads such a value
// from an editor's property.
const int kRegisteredTextDocument = qRegisterMetaType<QQuickTextDocument *>("QQuickTextDocument *");

// Turns a URL into a name QFile can open: qrc:/a.html becomes :/a.html, a local file becomes its
// path, and other schemes are passed on as text.
QString localPathOf(const QUrl &url)
{
    if (url.isLocalFile())
        return url.toLocalFile();
    if (url.scheme() == QLatin1String("qrc"))
        return QLatin1Char(':') + url.path();
    return url.toString();
}
} // namespace

TextShapeItem::TextShapeItem(QQuickItem *parent, TextModel *model)
    : Shape<TextModel>(parent, model)
{
    Q_UNUSED(kRegisteredTextDocument);
    setAreaSelectable(true);
}

void TextShapeItem::addPoint(const QPointF &point)
{
    if (m_model)
        m_model->addPoint(point);
}

void TextShapeItem::createModel()
{
    // An existing model is kept, so a second call changes nothing.
    if (!m_model)
        adoptModel(new TextModel);
}

void TextShapeItem::bindModel()
{
    Shape<TextModel>::bindModel();
    if (!m_model)
        return;
    connect(m_model, &TextModel::backgroundColorChanged, this, &TextShapeItem::backgroundColorChanged);
    connect(m_model, &ShapeModel::currentStateChanged, this, [this] {
        if (currentState() == FennickTypes::Drawed)
            repaint();
    });
}

// Asks for any character at all, so a text of one space is valid here while hasContent, which
// trims first, says no.
bool TextShapeItem::isValid() const
{
    return m_model && !m_model->text().isEmpty();
}

bool TextShapeItem::hasContent() const
{
    return m_model && !m_model->text().trimmed().isEmpty();
}

QString TextShapeItem::text() const
{
    return m_model ? m_model->text() : QString();
}

void TextShapeItem::setText(QString text, bool notifyPersistence)
{
    // setHtml rebuilds the document, so it is skipped when the HTML is already the same, for
    // instance when the text came from this document.
    if (m_document && m_document->toHtml() != text)
        m_document->setHtml(text);
    if (m_model && m_model->text() != text) {
        m_model->setText(text);
        // Sent only when the model's text really changed and the caller asked for it; a change of
        // the document alone stays silent.
        if (notifyPersistence)
            Q_EMIT textChanged(QString::fromLatin1(id()), notifyPersistence);
    }
}

bool TextShapeItem::isInHitArea(QPointF point, int)
{
    // The tolerance is ignored: the whole rectangle counts as a hit, not just the text or the
    // frame.
    return boundingRect().contains(point);
}

QTextCursor TextShapeItem::workingCursor() const
{
    if (!m_document)
        return QTextCursor();
    QTextCursor cursor(m_document);
    if (m_selectionStart == m_selectionEnd) {
        // characterCount includes the closing paragraph separator, so the last valid position is
        // one less: five letters count as 6 and allow 0 to 5. The initial position -1 is raised to
        // 0.
        cursor.setPosition(qBound(0, m_cursorPosition, m_document->characterCount() - 1));
    } else {
        cursor.setPosition(m_selectionStart);
        // Moving with KeepAnchor leaves the anchor at the start, which is what makes the range a
        // selection.
        cursor.setPosition(m_selectionEnd, QTextCursor::KeepAnchor);
    }
    return cursor;
}

// Serves the paragraph settings, alignment and bullets. It does not look at m_cursorPosition: with
// equal ends the cursor simply stands at that position.
QTextCursor TextShapeItem::selectionCursor() const
{
    if (!m_document)
        return QTextCursor();
    QTextCursor cursor(m_document);
    cursor.setPosition(m_selectionStart);
    cursor.setPosition(m_selectionEnd, QTextCursor::KeepAnchor);
    return cursor;
}

void TextShapeItem::mergeIntoWord(const QTextCharFormat &format)
{
    QTextCursor cursor = workingCursor();
    if (cursor.isNull())
        return;
    // Without a selection the format goes to the word around the cursor. Merging changes just the
    // properties set in the given format, so making a word bold leaves its colour and size alone.
    if (!cursor.hasSelection())
        cursor.select(QTextCursor::WordUnderCursor);
    cursor.mergeCharFormat(format);
}

// The format getters compute their values from the cursor, so after a cursor move or a file load
// any of them may differ and listeners must read them again.
void TextShapeItem::emitFormatChanged()
{
    Q_EMIT fontFamilyChanged();
    Q_EMIT alignmentChanged();
    Q_EMIT boldChanged();
    Q_EMIT italicChanged();
    Q_EMIT underlineChanged();
    Q_EMIT fontSizeChanged();
    Q_EMIT textColorChanged();
    Q_EMIT backgroundColorChanged();
    Q_EMIT bulletListChanged();
}

Qt::Alignment TextShapeItem::alignment() const
{
    const QTextCursor cursor = workingCursor();
    return cursor.isNull() ? Qt::AlignLeft : cursor.blockFormat().alignment();
}

void TextShapeItem::setAlignment(Qt::Alignment alignment)
{
    QTextCursor cursor = selectionCursor();
    if (!cursor.isNull()) {
        QTextBlockFormat format;
        format.setAlignment(alignment);
        // Merged into the paragraphs the selection touches, keeping their other block settings
        // such as indent.
        cursor.mergeBlockFormat(format);
    }
    Q_EMIT alignmentChanged();
}

void TextShapeItem::setCursorPosition(int position)
{
    if (m_cursorPosition == position)
        return;
    // Stored before the signals go out, because listeners call getters that build their cursor
    // from it.
    m_cursorPosition = position;
    emitFormatChanged();
}

bool TextShapeItem::bold() const
{
    const QTextCursor cursor = workingCursor();
    if (cursor.isNull())
        return false;
    const QTextCharFormat format = cursor.charFormat();
    // A format that sets no weight counts as Normal. The comparison is exact, so a DemiBold text
    // reports false.
    const int weight = format.hasProperty(QTextFormat::FontWeight) ? format.fontWeight() : QFont::Normal;
    return weight == QFont::Bold;
}

void TextShapeItem::setBold(bool bold)
{
    QTextCharFormat format;
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    mergeIntoWord(format);
    Q_EMIT boldChanged();
}

bool TextShapeItem::italic() const
{
    const QTextCursor cursor = workingCursor();
    return !cursor.isNull() && cursor.charFormat().fontItalic();
}

void TextShapeItem::setItalic(bool italic)
{
    QTextCharFormat format;
    format.setFontItalic(italic);
    mergeIntoWord(format);
    Q_EMIT italicChanged();
}

bool TextShapeItem::underline() const
{
    const QTextCursor cursor = workingCursor();
    return !cursor.isNull() && cursor.charFormat().fontUnderline();
}

void TextShapeItem::setUnderline(bool underline)
{
    QTextCharFormat format;
    format.setFontUnderline(underline);
    mergeIntoWord(format);
    Q_EMIT underlineChanged();
}

QColor TextShapeItem::textColor() const
{
    const QTextCursor cursor = workingCursor();
    return cursor.isNull() ? QColor(Qt::black) : cursor.charFormat().foreground().color();
}

void TextShapeItem::setTextColor(const QColor &color)
{
    // With no document there is nothing to format, and no change is announced.
    if (workingCursor().isNull())
        return;
    QTextCharFormat format;
    format.setForeground(QBrush(color));
    mergeIntoWord(format);
    Q_EMIT textColorChanged();
}

QString TextShapeItem::fontFamily() const
{
    const QTextCursor cursor = workingCursor();
    return cursor.isNull() ? QString() : cursor.charFormat().font().family();
}

void TextShapeItem::setFontFamily(const QString &family)
{
    if (workingCursor().isNull())
        return;
    QTextCharFormat format;
    format.setFontFamily(family);
    mergeIntoWord(format);
    Q_EMIT fontFamilyChanged();
}

int TextShapeItem::fontSize() const
{
    const QTextCursor cursor = workingCursor();
    // Fractions are cut off, so 10.5 points reads as 10. The result is 0 without a document and
    // also when the format carries no point size.
    return cursor.isNull() ? 0 : int(cursor.charFormat().fontPointSize());
}

void TextShapeItem::setFontSize(int size)
{
    // 0 is what fontSize reports for an unknown size, so a toolbar that writes this value back
    // leaves the text as it is.
    if (workingCursor().isNull() || size == 0)
        return;
    QTextCharFormat format;
    format.setFontPointSize(size);
    mergeIntoWord(format);
    Q_EMIT fontSizeChanged();
}

bool TextShapeItem::bulletList() const
{
    const QTextCursor cursor = workingCursor();
    return !cursor.isNull() && cursor.currentList() != nullptr;
}

void TextShapeItem::setBulletList(bool bullet)
{
    QTextCursor cursor = selectionCursor();
    if (cursor.isNull())
        return;
    if (bullet) {
        cursor.createList(QTextListFormat::ListDisc);
    } else if (QTextList *list = cursor.currentList()) {
        // Removing a block from a list adds the list's indent to the block, hence the reset to 0.
        // The block format must be read after the removal: one read earlier would still name the
        // list, and setting it would put the block back in.
        list->remove(cursor.block());
        QTextBlockFormat format = cursor.blockFormat();
        format.setIndent(0);
        cursor.setBlockFormat(format);
    }
    Q_EMIT bulletListChanged();
}

QColor TextShapeItem::backgroundColor() const
{
    return m_model ? m_model->backgroundColor() : QColor();
}

void TextShapeItem::setBackgroundColor(const QColor &color)
{
    // No signal is sent from here; the model's own one is passed on by the connection made in
    // bindModel.
    if (m_model)
        m_model->setBackgroundColor(color);
}

void TextShapeItem::setTarget(QQuickItem *target)
{
    m_target = target;
    if (target) {
        // The textDocument property is what Qt Quick's text editors offer. A target without it
        // leaves m_document null, and formatting then has no effect.
        auto *quickDocument = target->property("textDocument").value<QQuickTextDocument *>();
        m_document = quickDocument ? quickDocument->textDocument() : nullptr;
        // The model wins: whatever the editor held before is replaced. Writing straight to the
        // document avoids a textChanged signal.
        if (m_document)
            m_document->setHtml(text());
    } else {
        m_document = nullptr;
    }
    Q_EMIT targetChanged();
}

void TextShapeItem::setFileUrl(const QUrl &url)
{
    if (m_fileUrl == url)
        return;
    m_fileUrl = url;
    QFile file(localPathOf(url));
    // A file that cannot be opened leaves the text untouched, though the URL is stored and
    // announced all the same. Setting the same URL again does not reread the file.
    if (file.exists() && file.open(QIODevice::ReadOnly)) {
        const QByteArray data = file.readAll();
        // The codec is chosen from the encoding the HTML itself declares, so the bytes are decoded
        // only after they have been examined.
        QTextCodec *codec = QTextCodec::codecForHtml(data);
        setText(codec->toUnicode(data), true);
        if (m_document)
            m_document->setModified(false);
        emitFormatChanged();
    }
    Q_EMIT fileUrlChanged();
}

void TextShapeItem::resizeFinished(QPointF positionValue, QSizeF sizeValue, QString text, bool colorChanged,
                                   bool notifyPersistence)
{
    if (!m_model)
        return;
    const FrameChange change = applyResizedFrame(positionValue, sizeValue);
    m_model->setText(text);
    // A change of text alone updates the model but sends no resized signal; moving, resizing or a
    // colour change does.
    if (change.moved || change.resized || colorChanged)
        Q_EMIT resized(QString::fromLatin1(id()), ShapeResize{positionValue, sizeValue}, notifyPersistence);
}
