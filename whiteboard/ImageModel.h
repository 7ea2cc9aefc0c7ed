#pragma once

#include "ShapeModel.h"

#include <QImage>

#include <memory>

class TaskThread;

// A picture on the board. load() reads the file on a worker borrowed from the
// task-thread pool; the picture, the size and imageLoaded reach the model on its
// own (GUI) thread through a queued call. Destroying the model fences off a load
// that is still running: the task finds the model gone and touches nothing.
class ImageModel : public ShapeModel
{
    Q_OBJECT

public:
    explicit ImageModel(QObject *parent = nullptr);
    ImageModel(const QString &path, QObject *parent = nullptr);
    ~ImageModel() override;

    void addPoint(const QPointF &point) override;
    void toJson(QJsonObject &json) const override;
    void fromJson(const QJsonObject &json) override;

    void load(const QString &path);
    const QImage &image() const { return m_image; }
    bool isLoaded() const { return m_loaded; }
    QString path() const { return m_path; }
    QString url() const { return m_url; }
    void setUrl(const QString &url) { m_url = url; }

    // A local path for a plain path or a "file:" / "qrc:" URL.
    static QString localFilePath(const QString &pathOrUrl);

Q_SIGNALS:
    void imageLoaded();
    void imageDeleted();

private:
    Q_INVOKABLE void emitImageLoaded();

    struct LoadState;

    QImage m_image;
    QString m_path;
    QString m_url;
    std::shared_ptr<LoadState> m_loadState;
    bool m_loaded = false;
};
