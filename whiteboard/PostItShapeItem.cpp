/*
 * Adapts a text box to a sticky note: it makes a model preset to the note's kind and colour, and
 * handles the font size as one value for the whole text.
 */
#include "PostItShapeItem.h"

#include "PostItModel.h"

#include <QTextDocument>

PostItShapeItem::PostItShapeItem(QQuickItem *parent, TextModel *model)
    : TextItem(parent, model)
{
}

void PostItShapeItem::createModel()
{
    if (m_model)
        return;
    auto *note = new PostItModel;
    note->setType(FennickTypes::PostIt);
    note->setBackgroundColor(PostItModel::kNoteColor);
    adoptModel(note);
}

Qt::Alignment PostItShapeItem::alignment() const
{
    if (!m_document)
        return Qt::AlignHCenter;
    return TextItem::alignment();
}

int PostItShapeItem::fontSize() const
{
    const int size = TextItem::fontSize();
    // A 0 from TextItem is replaced here, so 0 becomes 40 while 12 stays 12.
    return size == 0 ? kDefaultFontSize : size;
}

void PostItShapeItem::setFontSize(int size)
{
    if (!m_document)
        return;
    QTextCursor cursor(m_document);
    if (int(cursor.charFormat().fontPointSize()) == size)
        return;
    // characterCount includes the closing paragraph mark: the text abc counts 4, so the selection
    // ends at position 3. Merging a format that holds just a size leaves other attributes, such as
    // bold, as they were.
    cursor.setPosition(0);
    cursor.setPosition(m_document->characterCount() - 1, QTextCursor::KeepAnchor);
    QTextCharFormat format;
    format.setFontPointSize(size);
    cursor.mergeCharFormat(format);
    Q_EMIT fontSizeChanged();
}
