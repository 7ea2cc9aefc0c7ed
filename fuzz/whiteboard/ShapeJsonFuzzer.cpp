// Feeds an arbitrary JSON object, as a shape a board keeps while no canvas
// shows it (and replays when one comes), to the reader of every kind of
// shape model. Beyond not failing it checks that what a model reads writes
// back a form that reads again to itself, so a kept shape comes back as it
// was however often it is kept. Shapes are moved by adding and taking away
// offsets, so the comparison allows for rounding, and is made only for
// shapes whose numbers lie within a million of the origin (a board is a
// thousand wide): far beyond, the offsets round away a point's own value.
#include "ArrowModel.h"
#include "EllipseModel.h"
#include "ImageModel.h"
#include "LineModel.h"
#include "OfficeDocumentModel.h"
#include "PenModel.h"
#include "PostItModel.h"
#include "RectangleModel.h"
#include "TextModel.h"

#include "QtJsonLeak.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

namespace {

void require(bool holds, const char *what)
{
    if (!holds) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

void quiet(QtMsgType, const QMessageLogContext &, const QString &)
{
}

using Maker = std::function<std::unique_ptr<ShapeModel>()>;

template <typename Model>
Maker maker()
{
    return [] { return std::make_unique<Model>(); };
}

bool withinReach(const QJsonValue &value)
{
    if (value.isDouble())
        return std::abs(value.toDouble()) <= 1e6;
    if (value.isArray()) {
        const QJsonArray array = value.toArray();
        return std::all_of(array.begin(), array.end(), [](const QJsonValue &item) { return withinReach(item); });
    }
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        return std::all_of(object.begin(), object.end(), [](const QJsonValue &item) { return withinReach(item); });
    }
    return true;
}

// Equal but for rounding of the numbers.
bool alike(const QJsonValue &a, const QJsonValue &b)
{
    if (a.isDouble() && b.isDouble())
        return std::abs(a.toDouble() - b.toDouble()) <= 1e-6 * std::max(1.0, std::abs(a.toDouble()));
    if (a.isArray() && b.isArray()) {
        const QJsonArray first = a.toArray();
        const QJsonArray second = b.toArray();
        if (first.size() != second.size())
            return false;
        for (int i = 0; i < first.size(); ++i) {
            if (!alike(first.at(i), second.at(i)))
                return false;
        }
        return true;
    }
    if (a.isObject() && b.isObject()) {
        const QJsonObject first = a.toObject();
        const QJsonObject second = b.toObject();
        if (first.keys() != second.keys())
            return false;
        for (auto entry = first.begin(); entry != first.end(); ++entry) {
            if (!alike(entry.value(), second.value(entry.key())))
                return false;
        }
        return true;
    }
    return a == b;
}

QJsonObject written(ShapeModel &model, const QJsonObject &json)
{
    model.fromJson(json);
    QJsonObject out;
    model.toJson(out);
    return out;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qInstallMessageHandler(quiet);
    static QCoreApplication application(*argc, *argv);
    Q_UNUSED(application)
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray(reinterpret_cast<const char *>(data), int(size)));
    if (!document.isObject())
        return 0;
    static const std::vector<Maker> makers{maker<PenModel>(),       maker<LineModel>(),  maker<ArrowModel>(),
                                           maker<EllipseModel>(),   maker<RectangleModel>(), maker<TextModel>(),
                                           maker<PostItModel>(),    maker<ImageModel>(), maker<OfficeDocumentModel>()};
    const bool reachable = withinReach(document.object());
    for (const Maker &make : makers) {
        const auto first = make();
        const QJsonObject once = written(*first, document.object());
        const auto second = make();
        const QJsonObject twice = written(*second, once);
        if (reachable)
            require(alike(twice, once), "a kept shape reads back to itself");
    }
    return 0;
}
