/*
 * Checks that the factory turns a type number or saved JSON into the right model, and a model into
 * the right item. The main test sends each kind through create(), toJson() and create() again,
 * then hands the model to createItem(). Other tests cover numbers that have no model, pictures
 * with and without a URL, and items made straight from a type. The factory is one shared instance,
 * so a setting changed in one test is still there in the next.
 */
#include "ImageModel.h"
#include "PenModel.h"
#include "ShapeFactory.h"
#include "TextModel.h"
#include "IShape.h"

#include "TestMain.h"

#include <QJsonArray>
#include <QQuickItem>
#include <QTemporaryDir>

#include <memory>

class ShapeFactoryTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rebuildsEveryKind_data();
    void rebuildsEveryKind();
    void refusesKindsWithoutModel_data();
    void refusesKindsWithoutModel();
    void imageWithoutUrl();
    void imageWithUrlReadsThePicture();
    void itemForTypeOnlyForDrawableKinds();
    void smoothAlgorithmKeepsTheOnlyOne();
};

void ShapeFactoryTest::rebuildsEveryKind_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("modelClass");
    QTest::addColumn<QByteArray>("itemClass");

    // Some kinds share a class: 1, 7 and 9 are all PenModel, 2 and 10 both RectangleModel. The
    // class name alone cannot tell them apart, which is why the test also compares the type.
    QTest::newRow("pen") << 1 << QByteArray("PenModel") << QByteArray("PenItem");
    QTest::newRow("rectangle") << 2 << QByteArray("RectangleModel") << QByteArray("RectangleItem");
    QTest::newRow("ellipse") << 4 << QByteArray("EllipseModel") << QByteArray("EllipseItem");
    QTest::newRow("line") << 5 << QByteArray("LineModel") << QByteArray("LineItem");
    QTest::newRow("arrow") << 6 << QByteArray("ArrowModel") << QByteArray("ArrowItem");
    QTest::newRow("highlight") << 7 << QByteArray("PenModel") << QByteArray("PenItem");
    QTest::newRow("image") << 8 << QByteArray("ImageModel") << QByteArray("ImageItem");
    QTest::newRow("eraser") << 9 << QByteArray("PenModel") << QByteArray("PenItem");
    QTest::newRow("erase selection") << 10 << QByteArray("RectangleModel") << QByteArray("RectangleItem");
    QTest::newRow("text") << 15 << QByteArray("TextModel") << QByteArray("TextItem");
    QTest::newRow("note") << 16 << QByteArray("PostItModel") << QByteArray("PostItItem");
    QTest::newRow("office document") << 17 << QByteArray("OfficeDocumentModel") << QByteArray("OfficeDocumentItem");
}

// The model written by a kind comes back as the same class with the same JSON,
// and the factory shows it with the item of its kind.
void ShapeFactoryTest::rebuildsEveryKind()
{
    QFETCH(int, type);
    QFETCH(QByteArray, modelClass);
    QFETCH(QByteArray, itemClass);
    // One source serves all kinds, so it holds keys that a given kind has no use for, such as text
    // for a line. The colour -16776961 is 0xff0000ff as a signed 32-bit integer, opaque blue.
    const QJsonObject source{{"type", type},
                             {"uuid", "{6f1c2a8e-52a4-4d47-9a57-3c1d2b7e9f10}"},
                             {"position", QJsonObject{{"x", 40}, {"y", 30}}},
                             {"size", QJsonObject{{"width", 200}, {"height", 100}}},
                             {"lineColor", -16776961},
                             {"points", QJsonArray{QJsonObject{{"x", 90}, {"y", 90}}, QJsonObject{{"x", 150}, {"y", 110}}}},
                             {"text", "<p>note</p>"}};
    std::unique_ptr<ShapeModel> model(ShapeFactory::instance().create(source));
    QVERIFY(model);
    QCOMPARE(QByteArray(model->metaObject()->className()), modelClass);
    QCOMPARE(int(model->type()), type);
    QCOMPARE(model->id(), QByteArray("{6f1c2a8e-52a4-4d47-9a57-3c1d2b7e9f10}"));
    QCOMPARE(model->lineColor(), QColor(Qt::blue));
    // A shape read from JSON is complete, so it must not come up in the drawing state.
    QCOMPARE(model->currentState(), FennickTypes::Drawed);

    QJsonObject written;
    model->toJson(written);
    std::unique_ptr<ShapeModel> again(ShapeFactory::instance().create(written));
    QJsonObject rewritten;
    again->toJson(rewritten);
    // Compared with the first written form, not with the source, because a kind need not write
    // back each key it was given. What it does write must survive another round unchanged.
    QCOMPARE(rewritten, written);

    // Declared before the item so that it outlives it.
    QQuickItem canvas;
    // release() hands the model over to the item. The local pointer is null from here on, so the
    // checks below reach the model through the item.
    std::unique_ptr<IShape> item(ShapeFactory::instance().createItem(model.release(), &canvas));
    QVERIFY(item);
    QCOMPARE(QByteArray(item->metaObject()->className()), itemClass);
    QCOMPARE(int(item->type()), type);
    QCOMPARE(item->position(), item->model()->position());
    // Items with a higher z are drawn on top, so taking the creation date for z stacks newer
    // shapes over older ones, whatever order they are loaded in.
    QCOMPARE(item->z(), double(item->model()->creationDate()));
}

void ShapeFactoryTest::refusesKindsWithoutModel_data()
{
    QTest::addColumn<int>("type");
    // The numbers between 0 and 18 that the table of kinds above leaves out, plus one far outside
    // the range. A kind that gains a model has to move from this list to that table.
    for (int type : {0, 3, 11, 12, 13, 14, 18, 99})
        QTest::newRow(qPrintable(QString::number(type))) << type;
}

void ShapeFactoryTest::refusesKindsWithoutModel()
{
    QFETCH(int, type);
    // Must be set up before the call. The test also fails if the warning does not appear, and the
    // $ pins the end of the message, so 1 could not pass for 11.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Error parsing model: %1$").arg(type)));
    QVERIFY(!ShapeFactory::instance().create(QJsonObject{{"type", type}}));
}

void ShapeFactoryTest::imageWithoutUrl()
{
    // A path alone does not make the model load a picture: it is kept as text, and the model stays
    // unloaded with an empty URL.
    std::unique_ptr<ShapeModel> model(
        ShapeFactory::instance().create(QJsonObject{{"type", 8}, {"path", "/home/ann/pictures/board.png"}}));
    auto *image = qobject_cast<ImageModel *>(model.get());
    QVERIFY(image);
    QVERIFY(!image->isLoaded());
    QCOMPARE(image->path(), QStringLiteral("/home/ann/pictures/board.png"));
    QVERIFY(image->url().isEmpty());
}

void ShapeFactoryTest::imageWithUrlReadsThePicture()
{
    // Declared first, so the directory and the picture in it are removed after the model is gone.
    QTemporaryDir dir;
    // Unequal sides, so that swapped width and height would show in the size check. The space in
    // the file name tests that the URL is turned back into a usable path.
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString file = dir.filePath(QStringLiteral("from url.png"));
    QVERIFY(picture.save(file));
    const QString url = QUrl::fromLocalFile(file).toString();
    std::unique_ptr<ShapeModel> model(ShapeFactory::instance().create(QJsonObject{{"type", 8}, {"url", url}}));
    auto *image = qobject_cast<ImageModel *>(model.get());
    QVERIFY(image);
    // Checked straight after create() with no event loop in between, so the picture has to be read
    // before create() returns.
    QVERIFY(image->isLoaded());
    QCOMPARE(image->image().size(), QSize(30, 20));
    QCOMPARE(image->url(), url);
}

void ShapeFactoryTest::itemForTypeOnlyForDrawableKinds()
{
    QQuickItem canvas;
    ShapeFactory &factory = ShapeFactory::instance();
    // For kinds that cannot be drawn, the factory returns null, and callers have to test for it.
    QVERIFY(!factory.createItemForType(FennickTypes::None, &canvas));
    QVERIFY(!factory.createItemForType(FennickTypes::Cursor, &canvas));
    std::unique_ptr<IShape> note(factory.createItemForType(FennickTypes::PostIt, &canvas));
    QCOMPARE(note->type(), FennickTypes::PostIt);
    // A note's model is used as a TextModel here. The cast is unchecked and holds as long as the
    // note's model class derives from it.
    QCOMPARE(static_cast<TextModel *>(note->model())->backgroundColor(), QColor("#ffe401"));
    std::unique_ptr<IShape> eraser(factory.createItemForType(FennickTypes::Eraser, &canvas));
    QCOMPARE(eraser->type(), FennickTypes::Eraser);
    QVERIFY(qobject_cast<PenModel *>(eraser->model()));
    // The item shows its fresh model's values at once, not at the model's next change.
    std::unique_ptr<IShape> document(factory.createItemForType(FennickTypes::OfficeDocument, &canvas));
    QCOMPARE(document->size(), QSizeF(800, 600));
}

void ShapeFactoryTest::smoothAlgorithmKeepsTheOnlyOne()
{
    ShapeFactory &factory = ShapeFactory::instance();
    // The MAX value is not a usable algorithm, so setting it must leave the current one in place.
    // The valid value is then set as well, and the shared factory ends up as the other tests
    // expect it.
    factory.setSmoothAlgorithm(FennickTypes::MAX_SMOOTH_ALGORITHM);
    QCOMPARE(factory.smoothAlgorithm(), FennickTypes::NoiseReductionSmooth);
    factory.setSmoothAlgorithm(FennickTypes::NoiseReductionSmooth);
    QCOMPARE(factory.smoothAlgorithm(), FennickTypes::NoiseReductionSmooth);
}

CASTWELL_TEST_GUI_MAIN(ShapeFactoryTest)
#include "ShapeFactoryTest.moc"
