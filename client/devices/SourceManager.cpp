/*
 * Sorts the sources that the discovery reports into a screens model and a windows model, and keeps
 * the pick as a type and an id. Reports come in through two slots; one that concerns a screen ends
 * in nameScreens(), because number and position depend on the whole layout. Picking a row goes
 * through select(), which copies type and id out of the source, so the pick outlives the row.
 * start() clears the pick before the discovery runs.
 */
#include "SourceManager.h"

#include <cwrtc/CaptureSourcesModel.h>
#include "DisplayLayout.h"
#include "ScreenNaming.h"

#include <QDebug>
#include <QGuiApplication>
#include <QWindow>

namespace orvel {

using cwrtc::CaptureSource;
using cwrtc::CaptureSourcesModel;

SourceManager::SourceManager(QObject *parent)
    : QObject(parent)
    , m_screens(new CaptureSourcesModel(this))
    , m_windows(new CaptureSourcesModel(this))
    , m_selectedSourceId(DisplayLayout::primaryScreenId())
{
    // A queued call carries its own copy of the shared pointer, so the source lives at least until
    // the slot has run.
    connect(&m_captureSources, &cwrtc::CaptureSourcesManager::sourceChanged, this,
            &SourceManager::onCaptureSourceChanged, Qt::QueuedConnection);
    connect(&m_captureSources, &cwrtc::CaptureSourcesManager::updateTitle, this, &SourceManager::onUpdateTitle,
            Qt::QueuedConnection);
}

SourceManager::~SourceManager()
{
    // m_captureSources is a member and is destroyed after this body, so whatever it emits while
    // going down must find no receiver here.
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

namespace {

// The program's own top-level windows that exist on the display (asking a
// window that has none for its id would create one).
QSet<qint64> ownWindowIds()
{
    QSet<qint64> ids;
    for (const QWindow *window : QGuiApplication::topLevelWindows()) {
        if (window->handle())
            ids.insert(qint64(window->winId()));
    }
    return ids;
}

} // namespace

void SourceManager::start()
{
    // With the type cleared first, primaryScreenCapture() is false at once, whatever id is still
    // stored until the next line.
    setSelectedSourceType(CaptureSource::UNKNOWN);
    setSelectedSourceId(-1);
    setShareAudio(false);
    // Taken once per start, before the discovery runs: a window that gets its handle later is not
    // in the set.
    m_captureSources.setExcludedWindows(ownWindowIds());
    m_captureSources.start();
}

void SourceManager::stop()
{
    // The pick and the audio choice stay as they are; start() is what resets them.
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
    // primaryScreenCapture() is worked out from type and id together, so both setters announce it,
    // even when its value comes out the same.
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
    // Any type other than WINDOW lands in the screens model.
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
    // A screen coming or going changes where the others are said to be.
    if (source->sourceType() == CaptureSource::SCREEN)
        nameScreens();
}

void SourceManager::onUpdateTitle(QSharedPointer<CaptureSource> source)
{
    if (!source)
        return;
    if (source->sourceType() == CaptureSource::SCREEN)
        nameScreens();
    else
        modelFor(*source)->updateTitle(source);
}

void SourceManager::nameScreens()
{
    // Rows are matched to the layout by id, as the two may be ordered differently. With layout ids
    // 5 and 9, the row holding id 9 is number 2 wherever it stands in the model. A row whose id is
    // not in the layout keeps its title.
    const QList<DisplayLayout::Screen> screens = DisplayLayout::screens();
    QList<QRect> geometries;
    for (const DisplayLayout::Screen &screen : screens)
        geometries.append(screen.geometry);
    for (int row = 0; row < m_screens->count(); ++row) {
        CaptureSource *source = m_screens->sourceAt(row);
        for (int i = 0; i < screens.size(); ++i) {
            if (screens.at(i).id != source->id())
                continue;
            const QString title = ScreenNaming::title(i + 1, screens.at(i).geometry, geometries);
            if (source->title() != title)
                m_screens->setData(m_screens->index(row), title, cwrtc::CaptureSourcesModel::TitleRole);
            break;
        }
    }
}

} // namespace orvel
