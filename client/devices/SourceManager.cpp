#include "SourceManager.h"

#include <cwrtc/CaptureSourcesModel.h>
#include "DisplayLayout.h"

#include <QDebug>

namespace orvel {

using cwrtc::CaptureSource;
using cwrtc::CaptureSourcesModel;

SourceManager::SourceManager(QObject *parent)
    : QObject(parent)
    , m_screens(new CaptureSourcesModel(this))
    , m_windows(new CaptureSourcesModel(this))
    , m_selectedSourceId(DisplayLayout::primaryScreenId())
{
    connect(&m_captureSources, &cwrtc::CaptureSourcesManager::sourceChanged, this,
            &SourceManager::onCaptureSourceChanged, Qt::QueuedConnection);
    connect(&m_captureSources, &cwrtc::CaptureSourcesManager::updateTitle, this, &SourceManager::onUpdateTitle,
            Qt::QueuedConnection);
}

SourceManager::~SourceManager()
{
    disconnect(&m_captureSources, nullptr, this, nullptr);
}

bool SourceManager::primaryScreenCapture() const
{
    // Without any screen (no X display) nothing is the primary screen.
    return m_selectedSourceType == CaptureSource::SCREEN && m_selectedSourceId != -1
        && m_selectedSourceId == DisplayLayout::primaryScreenId();
}

void SourceManager::setShareAudio(bool shareAudio)
{
    if (m_shareAudio == shareAudio)
        return;
    m_shareAudio = shareAudio;
    Q_EMIT shareAudioChanged();
}

void SourceManager::start()
{
    setSelectedSourceType(CaptureSource::UNKNOWN);
    setSelectedSourceId(-1);
    setShareAudio(false);
    m_captureSources.start();
}

void SourceManager::stop()
{
    m_captureSources.stop();
}

void SourceManager::selectScreen(int index)
{
    if (!select(m_screens, index, "Selected screen doesn't exist!!!", Q_FUNC_INFO))
        return;
    Q_EMIT selectedScreenSize(DisplayLayout::screenSize(m_selectedSourceId));
}

void SourceManager::selectWindow(int index)
{
    select(m_windows, index, "Selected window doesn't exist!!!", Q_FUNC_INFO);
}

bool SourceManager::select(CaptureSourcesModel *model, int index, const char *missing, const char *signature)
{
    const CaptureSource *source = model->sourceAt(index);
    if (!source) {
        qWarning().noquote() << signature << missing << index;
        return false;
    }
    setSelectedSourceType(source->sourceType());
    setSelectedSourceId(source->id());
    return true;
}

void SourceManager::setSelectedSourceType(CaptureSource::SourceType type)
{
    if (m_selectedSourceType == type)
        return;
    m_selectedSourceType = type;
    Q_EMIT selectedSourceTypeChanged();
    Q_EMIT primaryScreenCaptureChanged();
}

void SourceManager::setSelectedSourceId(int id)
{
    if (m_selectedSourceId == id)
        return;
    m_selectedSourceId = id;
    Q_EMIT selectedSourceIdChanged();
    Q_EMIT primaryScreenCaptureChanged();
}

CaptureSourcesModel *SourceManager::modelFor(const CaptureSource &source) const
{
    return source.sourceType() == CaptureSource::WINDOW ? m_windows : m_screens;
}

void SourceManager::onCaptureSourceChanged(QSharedPointer<CaptureSource> source, bool isAdded)
{
    if (!source)
        return;
    CaptureSourcesModel *model = modelFor(*source);
    if (isAdded)
        model->addSource(source);
    else
        model->removeSource(source);
}

void SourceManager::onUpdateTitle(QSharedPointer<CaptureSource> source)
{
    if (source)
        modelFor(*source)->updateTitle(source);
}

} // namespace orvel
