/*
 * Checks how shape items made by the factory behave towards their callers: they mirror their
 * model, report finished gestures and edits through signals, and keep quiet when nothing changed.
 * No window is involved; the items hang under a plain canvas item, and the tests look at state and
 * signals only. The usual course is to build an item, attach a QSignalSpy, make a call and often
 * repeat it to show that the repeat is silent. Tests on rich text formatting also attach a
 * TextEdit built from inline QML, because the formatting lives in that editor's document.
 */
#include "LineModel.h"
#include "OfficeDocumentItem.h"
#include "PenItem.h"
#include "PostItItem.h"
#include "ShapeFactory.h"
#include "TextItem.h"

#include "TestMain.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QTextDocument>

#include <memory>

class ShapeItemTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void itemFollowsItsModel();
    void dragEmitsOnlyWhenMoved();
    void pinchEmitsOnlyWhenChanged();
    void markedForDeletionOnlyReportsRemoval();
    void lineWidthWidensTheGlowPen();
    void nonTextItemHasNoText();
    void penKeepsOneOfTwoIdenticalPoints();
    void setModelTakesOverTheState();
    void documentResizeReportsChanges();

    void boldAppliesToTheWordUnderTheCursor();
    void blankTextIsValidButEmpty();
    void cursorMoveRereadsTheFormatting();
    void noteDefaultsToSize40();
    void unchangedResizeOnlyStoresText();
    void fileUrlLoadsHtml();

private:
    std::unique_ptr<QQuickItem> makeEditor();

    // Editors made by makeEditor belong to this engine's QML context, so they must be destroyed
    // before it. The tests ensure that by holding them in local pointers.
    QQmlEngine m_engine;
    QQuickItem m_canvas;
};

// Compiles a small TextEdit from a string and hands ownership to the caller. If the QML can't be
// created, for instance because the Qt Quick module isn't installed, it logs the error and returns
// null.
std::unique_ptr<QQuickItem> ShapeItemTest::makeEditor()
{
    QQmlComponent component(&m_engine);
    // Rich text format lets the document keep bold, italic and font size per character, which the
    // formatting tests read back.
    component.setData("import QtQuick 2.15\nTextEdit { textFormat: TextEdit.RichText }", QUrl());
    std::unique_ptr<QQuickItem> editor(qobject_cast<QQuickItem *>(component.create()));
    if (!editor)
        qWarning() << component.errorString();
    return editor;
}

void ShapeItemTest::itemFollowsItsModel()
{
    std::unique_ptr<IShape> item(ShapeFactory::instance().createItemForType(FennickTypes::Rectangle, &m_canvas));
    item->addPoint(QPointF(100, 100));
    item->addPoint(QPointF(200, 150));
    // The item keeps a margin of 36 around the drawn points: 100 - 36 gives 64, the width is 100 +
    // 2 * 36 = 172 and the height 50 + 2 * 36 = 122.
    QCOMPARE(item->position(), QPointF(64, 64));
    QCOMPARE(item->size(), QSizeF(172, 122));
    item->model()->setRotation(30);
    QCOMPARE(item->rotation(), 30.0);
    // Stacking order and creation date are one value. The fraction is cut off, not rounded, so .9
    // is dropped both in the model and in the item's z.
    item->setZOrder(1700000000123.9);
    QCOMPARE(item->model()->creationDate(), qint64(1700000000123));
    QCOMPARE(item->z(), 1700000000123.0);
    item->setShapeWidth(300);
    QCOMPARE(item->width(), 300.0);
    // A new width leaves the top left corner and the height as they were.
    QCOMPARE(item->shapeRect(), QRectF(64, 64, 300, 122));
}

void ShapeItemTest::dragEmitsOnlyWhenMoved()
{
    std::unique_ptr<IShape> item(ShapeFactory::instance().createItemForType(FennickTypes::Line, &m_canvas));
    item->addPoint(QPointF(10, 10));
    item->addPoint(QPointF(90, 40));
    // Attached after the points were added, so that only the drags are counted.
    QSignalSpy moved(item.get(), &IShape::trasformed);
    item->dragFinished(QPointF(200, 100));
    QCOMPARE(moved.count(), 1);
    QCOMPARE(moved.first().at(0).toString(), QString::fromLatin1(item->id()));
    QCOMPARE(moved.first().at(1).value<ShapeTransform>().position, QPointF(200, 100));
    QCOMPARE(item->model()->position(), QPointF(200, 100));
    QCOMPARE(item->position(), QPointF(200, 100));
    // Ending a drag where the shape already is must not emit, or observers would be told of a move
    // that did not happen.
    item->dragFinished(QPointF(200, 100));
    QCOMPARE(moved.count(), 1);
}

void ShapeItemTest::pinchEmitsOnlyWhenChanged()
{
    std::unique_ptr<IShape> item(ShapeFactory::instance().createItemForType(FennickTypes::Ellipse, &m_canvas));
    item->addPoint(QPointF(100, 100));
    item->addPoint(QPointF(200, 200));
    // The points give a box from (64, 64) with sides of 172, so the centre is (150, 150).
    const QPointF centre = QRectF(item->model()->position(), item->model()->size()).center();
    QSignalSpy moved(item.get(), &IShape::trasformed);
    item->setScale(1.5); // as a pinch handler leaves it
    // The pinch is folded into the model's size, 172 * 1.5 = 258, and the item's own scale goes
    // back to 1. If it stayed at 1.5, the shape would appear enlarged twice. The box grows around
    // its centre, so its corner moves to (21, 21).
    item->pinchFinished(1.5, 0);
    QCOMPARE(moved.count(), 1);
    QCOMPARE(item->scale(), 1.0);
    QCOMPARE(item->model()->size(), QSizeF(258, 258));
    QCOMPARE(QRectF(item->model()->position(), item->model()->size()).center(), centre);
    // The same scale and angle as last time count as no change, even though the factor isn't 1.
    item->pinchFinished(1.5, 0);
    QCOMPARE(moved.count(), 1);
}

void ShapeItemTest::markedForDeletionOnlyReportsRemoval()
{
    std::unique_ptr<IShape> item(ShapeFactory::instance().createItemForType(FennickTypes::Arrow, &m_canvas));
    item->addPoint(QPointF(10, 10));
    item->addPoint(QPointF(60, 60));
    const QPointF position = item->model()->position();
    // Marked before the spies exist, so the two removals counted below come from the two gestures:
    // once an item is marked, the end of a drag or a pinch reports removal and leaves the model
    // where it was.
    item->markForDeletion();
    QSignalSpy removed(item.get(), &IShape::removed);
    QSignalSpy moved(item.get(), &IShape::trasformed);
    item->dragFinished(QPointF(300, 300));
    item->pinchFinished(2, 10);
    QCOMPARE(removed.count(), 2);
    QCOMPARE(moved.count(), 0);
    QCOMPARE(item->model()->position(), position);
}

void ShapeItemTest::lineWidthWidensTheGlowPen()
{
    std::unique_ptr<IShape> item(ShapeFactory::instance().createItemForType(FennickTypes::Pen, &m_canvas));
    QSignalSpy updated(item.get(), &IShape::updated);
    item->setLineColor(QColor(10, 20, 30));
    item->setLineWidth(10);
    // Each setter emits once. The signal carries the complete properties as its second argument,
    // so the last emission already shows the new width.
    QCOMPARE(updated.count(), 2);
    QCOMPARE(updated.last().at(1).value<ShapeProperties>().lineWidth(), 10);
    QCOMPARE(updated.last().at(2).toBool(), true);
    auto *pen = qobject_cast<PenItem *>(item.get());
    QCOMPARE(pen->pen().widthF(), 10.0);
    // The glow pen is one unit wider than the normal pen, 11 against 10, and has the same colour
    // with an alpha of 31 out of 255.
    QCOMPARE(pen->glowPen().widthF(), 11.0);
    QCOMPARE(pen->glowPen().color(), QColor(10, 20, 30, 31));
    item->setAlphaLevel(128);
    QCOMPARE(item->lineColor().alpha(), 128);
    QCOMPARE(updated.count(), 3);
}

// For a shape without text, setText does nothing and emits nothing, text() returns a fixed word,
// and hasContent stays true, so such a shape isn't taken for an empty one.
void ShapeItemTest::nonTextItemHasNoText()
{
    std::unique_ptr<IShape> item(ShapeFactory::instance().createItemForType(FennickTypes::Rectangle, &m_canvas));
    QSignalSpy changed(item.get(), &IShape::textChanged);
    item->setText(QStringLiteral("ignored"), true);
    QCOMPARE(item->text(), QStringLiteral("Shape"));
    QVERIFY(item->hasContent());
    QCOMPARE(changed.count(), 0);
}

void ShapeItemTest::penKeepsOneOfTwoIdenticalPoints()
{
    std::unique_ptr<IShape> item(ShapeFactory::instance().createItemForType(FennickTypes::Pen, &m_canvas));
    item->setShapePosition(QPointF(0, 0));
    item->addPoint(QPointF(5, 5));
    item->addPoint(QPointF(5, 5));
    item->addPoint(QPointF(9, 7));
    auto *model = qobject_cast<PenModel *>(item->model());
    // The repeated point is dropped, so three calls leave two points, which is still a valid
    // stroke.
    QCOMPARE(model->points().size(), 2);
    QVERIFY(item->isValid());
    QSignalSpy ended(item.get(), &IShape::shapeEnded);
    item->finishShape();
    QCOMPARE(ended.count(), 1);
    // Clearing empties the points but keeps the same model object, so the pointer fetched earlier
    // can still be used.
    item->clearDrawing();
    QVERIFY(model->points().isEmpty());
}

void ShapeItemTest::setModelTakesOverTheState()
{
    std::unique_ptr<IShape> item(ShapeFactory::instance().createItemForType(FennickTypes::Line, &m_canvas));
    auto *replacement = new LineModel;
    replacement->setPosition(QPointF(7, 8));
    replacement->setSize(QSizeF(50, 60));
    replacement->setCreationDate(1234);
    QSignalSpy type(item.get(), &IShape::typeChanged);
    // The item takes the given object itself, not a copy, and reads position, size and z from it;
    // z comes from the creation date. typeChanged is emitted although both models are lines.
    item->setModel(replacement);
    QCOMPARE(item->model(), replacement);
    QCOMPARE(item->position(), QPointF(7, 8));
    QCOMPARE(item->size(), QSizeF(50, 60));
    QCOMPARE(item->z(), 1234.0);
    QCOMPARE(type.count(), 1);
}

void ShapeItemTest::documentResizeReportsChanges()
{
    std::unique_ptr<IShape> item(ShapeFactory::instance().createItemForType(FennickTypes::OfficeDocument, &m_canvas));
    auto *document = qobject_cast<OfficeDocumentItem *>(item.get());
    QVERIFY(document);
    // A document isn't pinched; its size changes through resizeFinished, which reports only a
    // geometry that differs from the current one.
    QVERIFY(!document->pinchEnabled());
    QCOMPARE(document->model()->size(), QSizeF(800, 600));
    QSignalSpy resized(item.get(), &IShape::resized);
    document->resizeFinished(QPointF(10, 20), QSizeF(400, 300));
    QCOMPARE(resized.count(), 1);
    QCOMPARE(document->model()->size(), QSizeF(400, 300));
    document->resizeFinished(QPointF(10, 20), QSizeF(400, 300));
    QCOMPARE(resized.count(), 1);
    QSignalSpy url(document, &OfficeDocumentItem::urlChanged);
    // The address is set on the model, and the item passes the change on through its own signal.
    static_cast<OfficeDocumentModel *>(document->model())->setUrl(QStringLiteral("https://example.invalid/d.pptx"));
    QCOMPARE(url.count(), 1);
    QCOMPARE(document->url(), QStringLiteral("https://example.invalid/d.pptx"));
}

void ShapeItemTest::boldAppliesToTheWordUnderTheCursor()
{
    std::unique_ptr<IShape> item(ShapeFactory::instance().createItemForType(FennickTypes::Text, &m_canvas));
    auto *text = qobject_cast<TextShapeItem *>(item.get());
    item->setText(QStringLiteral("alpha beta gamma"), false);
    std::unique_ptr<QQuickItem> editor = makeEditor();
    QVERIFY(editor);
    // The text was set before any editor existed, and attaching the target has to carry it into
    // the editor's document.
    text->setTarget(editor.get());
    QVERIFY(text->document());
    QCOMPARE(text->document()->toPlainText(), QStringLiteral("alpha beta gamma"));

    // With nothing selected, bold goes to the whole word around the cursor. In this text "alpha"
    // takes positions 0 to 5, "beta" 6 to 10 and "gamma" 11 to 16. A QTextCursor reports the
    // format of the character before it, so 7 reads the "b" of "beta", while 1 and 13 read letters
    // of its neighbours.
    text->setCursorPosition(8); // inside "beta"
    QVERIFY(!text->bold());
    text->setBold(true);
    QVERIFY(text->bold());
    QTextCursor probe(text->document());
    probe.setPosition(1);
    QVERIFY(probe.charFormat().fontWeight() != QFont::Bold);
    probe.setPosition(7);
    QCOMPARE(probe.charFormat().fontWeight(), int(QFont::Bold));
    probe.setPosition(13);
    QVERIFY(probe.charFormat().fontWeight() != QFont::Bold);

    // With a selection, the format goes to the selected characters instead of the word at the
    // cursor, which is still at 8. The range 0 to 5 is "alpha", and position 3 reads its third
    // letter.
    text->setSelectionStart(0);
    text->setSelectionEnd(5);
    text->setItalic(true);
    probe.setPosition(3);
    QVERIFY(probe.charFormat().fontItalic());
}

void ShapeItemTest::blankTextIsValidButEmpty()
{
    std::unique_ptr<IShape> item(ShapeFactory::instance().createItemForType(FennickTypes::Text, &m_canvas));
    // Blanks alone make a valid item that has no content, so the two checks must not be used in
    // place of each other.
    item->setText(QStringLiteral("   "), true);
    QVERIFY(item->isValid());
    QVERIFY(!item->hasContent());
    QVERIFY(!item->pinchEnabled());
    QSignalSpy changed(item.get(), &IShape::textChanged);
    item->setText(QStringLiteral("<b>x</b>"), true);
    QCOMPARE(changed.count(), 1);
    QVERIFY(item->hasContent());
    // Setting the same text again is silent.
    item->setText(QStringLiteral("<b>x</b>"), true);
    QCOMPARE(changed.count(), 1);
}

void ShapeItemTest::cursorMoveRereadsTheFormatting()
{
    std::unique_ptr<IShape> item(ShapeFactory::instance().createItemForType(FennickTypes::Text, &m_canvas));
    auto *text = qobject_cast<TextShapeItem *>(item.get());
    // Signals given by name are looked up at run time. A misspelt one compiles, but its spy stays
    // at zero and fails the second loop.
    const QList<const char *> formatSignals{SIGNAL(fontFamilyChanged()), SIGNAL(alignmentChanged()),
                                            SIGNAL(boldChanged()), SIGNAL(italicChanged()),
                                            SIGNAL(underlineChanged()), SIGNAL(fontSizeChanged()),
                                            SIGNAL(textColorChanged()), SIGNAL(backgroundColorChanged()),
                                            SIGNAL(bulletListChanged())};
    // QSignalSpy is a QObject and can't be copied or moved, so the vector holds pointers.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (const char *signal : formatSignals)
        spies.push_back(std::make_unique<QSignalSpy>(text, signal));
    text->setCursorPosition(text->cursorPosition());
    for (const auto &spy : spies)
        QCOMPARE(spy->count(), 0);
    // A real move makes all nine signals fire once, whether or not the format differs at the new
    // place. No editor is attached, so this also holds without a target.
    text->setCursorPosition(3);
    for (const auto &spy : spies)
        QCOMPARE(spy->count(), 1);
}

void ShapeItemTest::noteDefaultsToSize40()
{
    std::unique_ptr<IShape> item(ShapeFactory::instance().createItemForType(FennickTypes::PostIt, &m_canvas));
    auto *note = qobject_cast<PostItShapeItem *>(item.get());
    QVERIFY(note);
    QCOMPARE(note->alignment(), Qt::AlignHCenter);
    note->setText(QStringLiteral("remember"), false);
    std::unique_ptr<QQuickItem> editor = makeEditor();
    note->setTarget(editor.get());
    // Position 2 is inside the word, and moving there makes the note read its format again. Until
    // a size is chosen it reports 40.
    note->setCursorPosition(2);
    QCOMPARE(note->fontSize(), 40);
    note->setFontSize(22);
    QCOMPARE(note->fontSize(), 22);
}

void ShapeItemTest::unchangedResizeOnlyStoresText()
{
    std::unique_ptr<IShape> item(ShapeFactory::instance().createItemForType(FennickTypes::Text, &m_canvas));
    auto *text = qobject_cast<TextShapeItem *>(item.get());
    QSignalSpy resized(item.get(), &IShape::resized);
    text->resizeFinished(QPointF(10, 10), QSizeF(450, 60), QStringLiteral("one"));
    QCOMPARE(resized.count(), 1);
    // Same geometry with new text: the text is stored but resized stays silent. Setting the last
    // argument to true, as below, emits even though nothing differs.
    text->resizeFinished(QPointF(10, 10), QSizeF(450, 60), QStringLiteral("two"));
    QCOMPARE(resized.count(), 1);
    QCOMPARE(item->text(), QStringLiteral("two"));
    text->resizeFinished(QPointF(10, 10), QSizeF(450, 60), QStringLiteral("two"), true);
    QCOMPARE(resized.count(), 2);
}

void ShapeItemTest::fileUrlLoadsHtml()
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("notes.html")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The bytes are UTF-8 for the two non-ASCII letters. The literal is split before the "e"
    // because a hex escape takes in every hex digit that follows, and "e" is one.
    file.write("<html><head><meta charset=\"utf-8\"></head><body><p>Gr\xc3\xbc\xc3\x9f" "e</p></body></html>");
    file.close();

    std::unique_ptr<IShape> item(ShapeFactory::instance().createItemForType(FennickTypes::Text, &m_canvas));
    auto *text = qobject_cast<TextShapeItem *>(item.get());
    QSignalSpy changed(item.get(), &IShape::textChanged);
    QSignalSpy urlChanged(text, &TextShapeItem::fileUrlChanged);
    text->setFileUrl(QUrl::fromLocalFile(file.fileName()));
    QCOMPARE(urlChanged.count(), 1);
    QCOMPARE(changed.count(), 1);
    QVERIFY(item->text().contains(QString::fromUtf8("Grüße")));

    // A missing file still changes the address and emits urlChanged, but the text is left alone
    // and textChanged does not fire.
    text->setFileUrl(QUrl::fromLocalFile(dir.filePath(QStringLiteral("missing.html"))));
    QCOMPARE(urlChanged.count(), 2);
    QCOMPARE(changed.count(), 1);
}

CASTWELL_TEST_GUI_MAIN(ShapeItemTest)
#include "ShapeItemTest.moc"
