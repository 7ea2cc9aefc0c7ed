/*
 * Checks the shape models by themselves, without any items: what they write to JSON and to variant
 * maps, what they make of incomplete or wrong input, when their setters emit, and how scaling
 * changes them. The round-trip tests run one body over all model kinds by taking a factory
 * function from the data row. They write a filled model, read the result into a fresh model from
 * the same factory, write that again and compare both outputs. The other tests fix exact keys,
 * defaults and numbers, so a change of the stored format shows up there.
 */
#include "ArrowModel.h"
#include "EllipseModel.h"
#include "ImageModel.h"
#include "LineModel.h"
#include "OfficeDocumentModel.h"
#include "PenModel.h"
#include "PostItModel.h"
#include "RectangleModel.h"
#include "TextModel.h"

#include "TestMain.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <functional>
#include <limits>
#include <memory>

using ModelMaker = std::function<ShapeModel *()>;
// Lets the factory function travel through QVariant in the data tables. It has to stand at global
// scope and before the first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(ModelMaker)

namespace {

// A model that hasn't been placed yet holds this value in its position and size.
constexpr double kLargest = std::numeric_limits<double>::max();

// Malformed text yields an empty object instead of an error, so a typing mistake in a literal
// shows only as missing keys.
QJsonObject parse(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

// A model with every common field set away from its default.
void fillCommon(ShapeModel &model)
{
    // The values differ from one another, so two swapped fields would be noticed. The fractions
    // can be represented exactly in binary and survive a round trip without rounding.
    model.setPosition(QPointF(12.5, -3.25));
    model.setSize(QSizeF(640, 480));
    model.setLineColor(QColor(10, 20, 30, 40));
    model.setBrushColor(QColor(200, 100, 50));
    model.setLineWidth(7);
    model.setRotation(33.5);
    model.setCreationDate(1700000000123);
    model.setModificationDate(1700000009999);
}

} // namespace

class ShapeModelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void jsonRoundTrip_data();
    void jsonRoundTrip();
    void variantMapRoundTrip_data();
    void variantMapRoundTrip();
    void commonJsonKeys();
    void kindKeys_data();
    void kindKeys();
    void missingOrMistypedKeysGiveDefaults_data();
    void missingOrMistypedKeysGiveDefaults();
    void unplacedModelRoundTripsSentinels();
    void variantMapDefaultsAndGroupedState();
    void settersSignalOnlyOnChange();
    void applyScaleKeepsCentre();
};

void ShapeModelTest::jsonRoundTrip_data()
{
    QTest::addColumn<ModelMaker>("make");
    QTest::addColumn<int>("type");
    // The lambdas are wrapped explicitly because Qt Test requires the value's type to match the
    // column's type. Each call returns a new object owned by the caller.
    QTest::newRow("line") << ModelMaker([] { return new LineModel; }) << int(FennickTypes::Line);
    QTest::newRow("arrow") << ModelMaker([] { return new ArrowModel; }) << int(FennickTypes::Arrow);
    QTest::newRow("ellipse") << ModelMaker([] { return new EllipseModel; }) << int(FennickTypes::Ellipse);
    QTest::newRow("rectangle") << ModelMaker([] { return new RectangleModel; }) << int(FennickTypes::Rectangle);
    QTest::newRow("text") << ModelMaker([] { return new TextModel; }) << int(FennickTypes::Text);
    // A note reports the type of a text shape, so the type number alone can't tell the two apart.
    QTest::newRow("note") << ModelMaker([] { return new PostItModel; }) << int(FennickTypes::Text);
    QTest::newRow("image") << ModelMaker([] { return new ImageModel; }) << int(FennickTypes::Image);
    QTest::newRow("document") << ModelMaker([] { return new OfficeDocumentModel; }) << int(FennickTypes::OfficeDocument);
    QTest::newRow("pen") << ModelMaker([] { return new PenModel; }) << int(FennickTypes::Pen);
}

// Writing a model, reading it into a fresh one and writing again gives the same JSON.
void ShapeModelTest::jsonRoundTrip()
{
    QFETCH(ModelMaker, make);
    QFETCH(int, type);
    std::unique_ptr<ShapeModel> original(make());
    QCOMPARE(int(original->type()), type);
    fillCommon(*original);
    // Each kind gets its own data according to its class. A model is tried against the later
    // blocks too, whichever branch it took here.
    if (auto *pen = qobject_cast<PenModel *>(original.get())) {
        for (const QPointF &point : {QPointF(100, 100), QPointF(140, 120), QPointF(180, 190)})
            pen->addPoint(point);
        pen->finishFrame();
    } else if (auto *fixed = qobject_cast<FixedShapeModel *>(original.get())) {
        fixed->addPoint(QPointF(50, 60));
        fixed->addPoint(QPointF(250, 160));
    }
    if (auto *text = qobject_cast<TextModel *>(original.get())) {
        text->setText(QStringLiteral("<b>Agenda</b>"));
        text->setBackgroundColor(PostItModel::kNoteColor);
    }
    if (auto *image = qobject_cast<ImageModel *>(original.get()))
        image->setUrl(QStringLiteral("https://example.invalid/p.png"));
    if (auto *document = qobject_cast<OfficeDocumentModel *>(original.get())) {
        document->setPath(QStringLiteral("/home/ann/plan.docx"));
        document->setUrl(QStringLiteral("https://example.invalid/plan.docx"));
    }

    QJsonObject written;
    original->toJson(written);
    // The copy starts fresh, so it can get the original's values only through the JSON.
    std::unique_ptr<ShapeModel> copy(make());
    copy->fromJson(written);
    QJsonObject rewritten;
    copy->toJson(rewritten);

    QCOMPARE(rewritten, written);
    // Comparing the two JSON objects can't reveal a field that is never written, so the getters
    // are compared as well.
    QCOMPARE(copy->uuid(), original->uuid());
    QCOMPARE(copy->position(), original->position());
    QCOMPARE(copy->shapeProperties(), original->shapeProperties());
    QCOMPARE(copy->creationDate(), qint64(1700000000123));
    // The state isn't part of the JSON. A model read from it counts as finished, whereas a newly
    // constructed one is still being drawn.
    QCOMPARE(copy->currentState(), FennickTypes::Drawed);
    QCOMPARE(copy->text(), original->text());
}

void ShapeModelTest::variantMapRoundTrip_data()
{
    // Uses the same rows; the type column simply isn't fetched by the variant map test.
    jsonRoundTrip_data();
}

void ShapeModelTest::variantMapRoundTrip()
{
    QFETCH(ModelMaker, make);
    std::unique_ptr<ShapeModel> original(make());
    fillCommon(*original);
    // Unlike the JSON, the variant map does carry the state, so a value other than the one set
    // after loading is used here.
    original->setCurrentState(FennickTypes::Selected);
    if (auto *fixed = qobject_cast<FixedShapeModel *>(original.get())) {
        fixed->setStartPoint(QPointF(36, 36));
        fixed->setEndPoint(QPointF(100, 72));
    }
    if (auto *text = qobject_cast<TextModel *>(original.get())) {
        text->setText(QStringLiteral("Hello"));
        text->setBackgroundColor(Qt::cyan);
    }
    QVariantMap map;
    original->toVariantMap(map);
    // The scale is written to JSON but not to the variant map.
    QVERIFY(!map.contains(QStringLiteral("scale")));

    std::unique_ptr<ShapeModel> copy(make());
    bool ok = false;
    copy->fromVariantMap(map, &ok);
    QVERIFY(ok);
    QVariantMap again;
    copy->toVariantMap(again);
    if (qobject_cast<PenModel *>(original.get()))
        QCOMPARE(again.value(QStringLiteral("points")), map.value(QStringLiteral("points")));
    QCOMPARE(again, map);
    QCOMPARE(copy->currentState(), FennickTypes::Selected);
}

void ShapeModelTest::commonJsonKeys()
{
    RectangleModel model;
    model.setPosition(QPointF(1, 2));
    model.setSize(QSizeF(3, 4));
    model.setLineColor(Qt::white);
    model.setBrushColor(QColor(0, 0, 0, 0));
    model.setLineWidth(5);
    QJsonObject json;
    model.toJson(json);

    QCOMPARE(json.value("uuid").toString(), model.uuid().toString());
    QVERIFY(json.value("uuid").toString().startsWith(QLatin1Char('{')));
    // The kind is stored as its number, so renumbering the enum would change the meaning of saved
    // data.
    QCOMPARE(json.value("type").toInt(), 2);
    QCOMPARE(json.value("position").toObject(), parse(R"({"x": 1, "y": 2})"));
    QCOMPARE(json.value("size").toObject(), parse(R"({"width": 3, "height": 4})"));
    QCOMPARE(json.value("lineColor").toInt(), -1); // opaque white as signed ARGB
    // Fully transparent black has all four bytes zero, so it is written as 0.
    QCOMPARE(json.value("brushColor").toInt(), 0);
    QCOMPARE(json.value("lineWidth").toInt(), 5);
    QCOMPARE(json.value("scale").toDouble(), 1.0);
    // Dates are written as JSON numbers. A double holds whole numbers exactly up to 2 to the power
    // of 53, far beyond today's millisecond counts.
    QVERIFY(json.value("creationDate").isDouble());
    QVERIFY(!json.contains("currentState"));
    QVERIFY(!json.contains("externalId"));
}

void ShapeModelTest::kindKeys_data()
{
    QTest::addColumn<ModelMaker>("make");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");
    QTest::addColumn<QJsonObject>("expected");

    // A new text model holds a single blank, not an empty string.
    QTest::newRow("text after construction")
        << ModelMaker([] { return new TextModel; }) << QStringList{"text", "backgroundcolor"} << QStringList{}
        << parse(R"({"text": " ", "backgroundcolor": 0})");
    // An image writes either its address or its path: once there is an address, the path is left
    // out. A document, two rows below, writes both even when they are empty.
    QTest::newRow("image with url writes no path")
        << ModelMaker([] {
               auto *image = new ImageModel;
               image->load(QString());
               image->setUrl("https://example.invalid/a.png");
               return image;
           })
        << QStringList{"url"} << QStringList{"path"} << parse(R"({"url": "https://example.invalid/a.png"})");
    QTest::newRow("image without url writes an empty path")
        << ModelMaker([] { return new ImageModel; }) << QStringList{"path"} << QStringList{"url"}
        << parse(R"({"path": ""})");
    QTest::newRow("document writes both")
        << ModelMaker([] { return new OfficeDocumentModel; }) << QStringList{"path", "url"} << QStringList{}
        << parse(R"({"path": "", "url": ""})");
    QTest::newRow("pen points in input order")
        << ModelMaker([] {
               auto *pen = new PenModel;
               // Placing the pen at the origin first makes the stored points equal to the ones
               // passed in.
               pen->setPosition(QPointF(0, 0));
               pen->addPoint(QPointF(5, 6));
               pen->addPoint(QPointF(7, 8));
               return pen;
           })
        << QStringList{"points"} << QStringList{} << parse(R"({"points": [{"x": 5, "y": 6}, {"x": 7, "y": 8}]})");
    QTest::newRow("fixed shape points relative to the position")
        << ModelMaker([] {
               auto *line = new LineModel;
               // A single point is both start and end. The model puts its corner 36 before it, at
               // (64, 64), so relative to the corner both points are (36, 36).
               line->addPoint(QPointF(100, 100));
               return line;
           })
        << QStringList{"startPoint", "endPoint"} << QStringList{}
        << parse(R"({"startPoint": {"x": 36, "y": 36}, "endPoint": {"x": 36, "y": 36}})");
}

void ShapeModelTest::kindKeys()
{
    QFETCH(ModelMaker, make);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    QFETCH(QJsonObject, expected);
    std::unique_ptr<ShapeModel> model(make());
    QJsonObject json;
    model->toJson(json);
    // A key that wasn't written reads as undefined, which differs from the expected value and
    // fails here.
    for (const QString &key : present)
        QCOMPARE(json.value(key), expected.value(key));
    for (const QString &key : absent)
        QVERIFY2(!json.contains(key), qPrintable(key));
}

void ShapeModelTest::missingOrMistypedKeysGiveDefaults_data()
{
    QTest::addColumn<QJsonObject>("json");
    QTest::newRow("empty object") << QJsonObject();
    // Every value has the wrong JSON type, and each has to give the same default as a missing key.
    QTest::newRow("mistyped values") << parse(R"({"uuid": 5, "type": "two", "position": [1, 2], "size": "big",
        "lineColor": "red", "brushColor": {}, "lineWidth": "wide", "rotation": "x", "scale": null,
        "creationDate": "yesterday", "modificationDate": true, "startPoint": 3})");
    QTest::newRow("kind past the last one") << parse(R"({"type": 1000})");
    QTest::newRow("negative kind") << parse(R"({"type": -3})");
    // A signed 64-bit integer ends near 9.2e18, and converting a larger double to it is undefined
    // in C++. Such dates must therefore be caught before the conversion and become 0.
    QTest::newRow("dates no millisecond count holds") << parse(R"({"creationDate": 1.7e19, "modificationDate": -1e300})");
}

void ShapeModelTest::missingOrMistypedKeysGiveDefaults()
{
    QFETCH(QJsonObject, json);
    LineModel model;
    // Set to another state first, so the check at the end shows that reading JSON really resets
    // it.
    model.setCurrentState(FennickTypes::Locked);
    model.fromJson(json);
    // Missing keys don't keep what the constructor set: the generated id becomes null and the type
    // of this line model becomes None. Scale is the exception among the numbers, with a default of
    // 1 instead of 0.
    QVERIFY(model.uuid().isNull());
    QCOMPARE(model.type(), FennickTypes::None);
    QCOMPARE(model.position(), QPointF(0, 0));
    QCOMPARE(model.size(), QSizeF(0, 0));
    QCOMPARE(model.lineColor(), QColor(Qt::transparent));
    QCOMPARE(model.brushColor().rgba(), 0u);
    QCOMPARE(model.lineWidth(), 0);
    QCOMPARE(model.rotation(), 0.0);
    QCOMPARE(model.scale(), 1.0);
    QCOMPARE(model.creationDate(), qint64(0));
    QCOMPARE(model.modificationDate(), qint64(0));
    QCOMPARE(model.startPoint(), QPointF(0, 0));
    QCOMPARE(model.currentState(), FennickTypes::Drawed);
}

void ShapeModelTest::unplacedModelRoundTripsSentinels()
{
    EllipseModel fresh;
    QCOMPARE(fresh.currentState(), FennickTypes::Drawing);
    // A new shape is dated more than a year ahead. The cast comes first because 365 days are
    // 31,536,000,000 ms, which doesn't fit in 32 bits.
    QVERIFY(fresh.creationDate() > QDateTime::currentMSecsSinceEpoch() + qint64(365) * 24 * 3600 * 1000);
    QJsonObject json;
    fresh.toJson(json);
    QCOMPARE(json.value("position").toObject().value("x").toDouble(), kLargest);
    QCOMPARE(json.value("size").toObject().value("height").toDouble(), kLargest);
    QCOMPARE(json.value("lineWidth").toInt(), -1);

    // Goes through real text, not just the object in memory, to show that the largest double
    // survives printing and parsing.
    const QByteArray text = QJsonDocument(json).toJson(QJsonDocument::Compact);
    EllipseModel copy;
    copy.fromJson(QJsonDocument::fromJson(text).object());
    QCOMPARE(copy.position(), QPointF(kLargest, kLargest));
    QCOMPARE(copy.size(), QSizeF(kLargest, kLargest));
    QJsonObject again;
    copy.toJson(again);
    // The stored width of -1 means it was never set. It is written as it is, while the getter
    // raises it to 0.
    QCOMPARE(again.value("lineWidth").toInt(), -1);
    QCOMPARE(copy.lineWidth(), 0);
    QCOMPARE(copy.lineColor(), QColor(Qt::white));
}

void ShapeModelTest::variantMapDefaultsAndGroupedState()
{
    RectangleModel model;
    model.setLineColor(Qt::red);
    QVariantMap map{{"currentState", int(FennickTypes::Grouped)}, {"rotation", 90.0}};
    bool ok = false;
    model.fromVariantMap(map, &ok);
    QVERIFY(ok);
    // A grouped state isn't taken over from the map; the model becomes Drawed. Keys absent from
    // the map keep their present value, so the line stays red.
    QCOMPARE(model.currentState(), FennickTypes::Drawed);
    QCOMPARE(model.rotation(), 90.0);
    QCOMPARE(model.lineColor(), QColor(Qt::red));
    // The stored -1 is compared with the clamped default 0 and so becomes 0.
    QJsonObject json;
    model.toJson(json);
    QCOMPARE(json.value("lineWidth").toInt(), 0);

    // A colour name that can't be read replaces the old colour with an invalid one instead of
    // leaving red in place.
    model.fromVariantMap({{"shapeProps", QVariantMap{{"lineColor", QStringLiteral("not a colour")}}}});
    QVERIFY(!model.lineColor().isValid());
}

void ShapeModelTest::settersSignalOnlyOnChange()
{
    LineModel model;
    model.setPosition(QPointF(1.0, 2.0));
    QSignalSpy type(&model, &ShapeModel::typeChanged);
    QSignalSpy position(&model, &ShapeModel::positionChanged);
    QSignalSpy size(&model, &ShapeModel::sizeChanged);
    QSignalSpy color(&model, &ShapeModel::lineColorChanged);

    // The type is the exception: setting it emits even when the value is the same.
    model.setType(model.type());
    QCOMPARE(type.count(), 1);
    // Qt compares doubles with a tolerance of about one part in 10 to the power of 12. A
    // difference of 1e-13 counts as equal, and so does the factor 1 + 1e-14 for the size below.
    model.setPosition(QPointF(1.0 + 1e-13, 2.0));
    QCOMPARE(position.count(), 0);
    model.setPosition(QPointF(1.5, 2.0));
    QCOMPARE(position.count(), 1);
    model.setSize(QSizeF(10, 10));
    model.setSize(QSizeF(10 * (1 + 1e-14), 10));
    QCOMPARE(size.count(), 1);
    model.setLineColor(model.lineColor());
    QCOMPARE(color.count(), 0);

    QSignalSpy all(&model, &ShapeModel::uploadingPercentChanged);
    QSignalSpy downloading(&model, &ShapeModel::downloadingPercentChanged);
    // emitAllChanged includes the uploading percentage but not the downloading one.
    model.emitAllChanged();
    QCOMPARE(all.count(), 1);
    QCOMPARE(downloading.count(), 0);
}

void ShapeModelTest::applyScaleKeepsCentre()
{
    RectangleModel model;
    model.setPosition(QPointF(100, 100));
    model.setSize(QSizeF(200, 100));
    model.setLineWidth(6);
    model.setStartPoint(QPointF(36, 36));
    model.setEndPoint(QPointF(164, 64));
    const QPointF centre = QRectF(model.position(), model.size()).center();

    // The width 6 * 0.1 = 0.6 is raised to 2, so the line stays visible. The size shrinks to 20 by
    // 10 around the centre (200, 150), and the end point, which is relative to the corner, goes
    // from (164, 64) to (16.4, 6.4).
    model.applyScale(0.1, false);
    QCOMPARE(model.scale(), 0.1);
    QCOMPARE(model.lineWidth(), 2);
    QCOMPARE(model.size(), QSizeF(20, 10));
    QCOMPARE(QRectF(model.position(), model.size()).center(), centre);
    QCOMPARE(model.endPoint(), QPointF(16.4, 6.4));

    // The factor applies to the current size, so 20 by 10 becomes 40 by 20 and the width 2 becomes
    // 4. The position passed in is final: growing around the centre would have moved it to (-5,
    // 0).
    model.setTransform(QPointF(5, 5), 45, 2.0, true);
    QCOMPARE(model.position(), QPointF(5, 5));
    QCOMPARE(model.rotation(), 45.0);
    QCOMPARE(model.size(), QSizeF(40, 20));
    QCOMPARE(model.lineWidth(), 4);
}

CASTWELL_TEST_MAIN(ShapeModelTest)
#include "ShapeModelTest.moc"
