#include "ImageModel.h"

#include "TaskThread.h"
#include "TaskThreadPool.h"

#include <QUrl>

#include <mutex>

namespace {
const QString kPath = QStringLiteral("path");
const QString kUrl = QStringLiteral("url");
} // namespace

// Shared between the model and its load tasks. The model clears `model` under
// the lock when it is destroyed; a task touches the model only while it holds
// the lock and finds it set.
struct ImageModel::LoadState
{
    std::mutex lock;
    ImageModel *model = nullptr;
    TaskThread *loader = nullptr;
    int pendingLoads = 0;
    QImage latest;
};

QString ImageModel::localFilePath(const QString &pathOrUrl)
{
    if (pathOrUrl.startsWith(QLatin1String("file:")))
        return QUrl(pathOrUrl).toLocalFile();
    if (pathOrUrl.startsWith(QLatin1String("qrc:")))
        return QLatin1Char(':') + QUrl(pathOrUrl).path();
    return pathOrUrl;
}

ImageModel::ImageModel(QObject *parent)
    : ShapeModel(parent)
    , m_loadState(std::make_shared<LoadState>())
{
    m_loadState->model = this;
    setType(FennickTypes::Image);
    setPosition(QPointF(0, 0));
    setRotation(0);
    setCurrentState(FennickTypes::Drawed);
}

ImageModel::ImageModel(const QString &path, QObject *parent)
    : ImageModel(parent)
{
    m_path = path;
    if (!path.isEmpty())
        m_loaded = m_image.load(localFilePath(path));
    setSize(m_image.isNull() ? QSizeF(0, 0) : QSizeF(m_image.size()));
}

ImageModel::~ImageModel()
{
    {
        std::lock_guard<std::mutex> locker(m_loadState->lock);
        m_loadState->model = nullptr;
        if (m_loadState->loader) {
            // A task already running keeps going on its own state copy and then
            // finds the model gone; the worker goes back to the pool now.
            m_loadState->loader->clearQueue();
            TaskThreadPool::instance()->release(m_loadState->loader);
            m_loadState->loader = nullptr;
        }
    }
    Q_EMIT imageDeleted();
}

void ImageModel::addPoint(const QPointF &)
{
}

void ImageModel::load(const QString &path)
{
    m_loaded = false;
    m_path = path;
    if (path.isEmpty()) {
        if (!m_image.isNull()) {
            setSize(QSizeF(m_image.size()));
            m_loaded = true;
        }
        Q_EMIT imageLoaded();
        return;
    }

    std::shared_ptr<LoadState> state = m_loadState;
    std::lock_guard<std::mutex> locker(state->lock);
    if (!state->loader)
        state->loader = TaskThreadPool::instance()->acquire();
    if (!state->loader)
        return;
    ++state->pendingLoads;
    const QString file = localFilePath(path);
    state->loader->post([state, file] {
        const QImage picture(file);
        std::lock_guard<std::mutex> locker(state->lock);
        if (!state->model)
            return; // the model is gone, and it already gave the worker back
        state->latest = picture;
        QMetaObject::invokeMethod(state->model, "emitImageLoaded", Qt::QueuedConnection);
        if (--state->pendingLoads == 0) {
            TaskThreadPool::instance()->release(state->loader);
            state->loader = nullptr;
        }
    });
}

void ImageModel::emitImageLoaded()
{
    {
        std::lock_guard<std::mutex> locker(m_loadState->lock);
        m_image = m_loadState->latest;
    }
    if (!m_image.isNull()) {
        setSize(QSizeF(m_image.size()));
        m_loaded = true;
    }
    Q_EMIT imageLoaded();
}

void ImageModel::toJson(QJsonObject &json) const
{
    ShapeModel::toJson(json);
    if (!m_url.isEmpty())
        json.insert(kUrl, m_url);
    else
        json.insert(kPath, m_path);
}

void ImageModel::fromJson(const QJsonObject &json)
{
    ShapeModel::fromJson(json);
    m_path = json.value(kPath).toString();
    m_url = json.value(kUrl).toString();
}
