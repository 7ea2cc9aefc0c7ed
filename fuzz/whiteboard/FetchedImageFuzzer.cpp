// Feeds arbitrary bytes, as an image file fetched for the whiteboard (a shared
// picture the board shows), to the image model that loads it. Beyond not
// failing it checks that a model has the size of the picture it loaded, and
// none when nothing could be read. Qt's image readers are not instrumented,
// so the fuzzer's guidance ends at them: it watches what they hand back and
// how much memory a hostile file makes them take (the run's memory limit).
#include "ImageModel.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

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
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("fetched"));
    {
        QFile file(path);
        require(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "the scratch file can be written");
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    ImageModel model(path);
    const QImage &image = model.image();
    if (image.isNull())
        require(model.size().isEmpty(), "nothing read, no size");
    else
        require(model.size() == QSizeF(image.size()), "the model has its picture's size");
    return 0;
}
