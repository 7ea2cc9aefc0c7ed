/*
 * Holds what is known of one screen or window offered for capture, and signals changes to its id,
 * title and thumbnail.
 */
#include <cwrtc/CaptureSource.h>

#include <cwrtc/VideoSource.h>

namespace cwrtc {

CaptureSource::CaptureSource(QObject *parent)
    : QObject(parent)
{
    static const int typeId = qRegisterMetaType<CaptureSource::SourceType>("cwrtc::CaptureSource::SourceType");
    Q_UNUSED(typeId)
}

CaptureSource::~CaptureSource() = default;

void CaptureSource::setId(int id)
{
    if (m_id == id)
        return;
    m_id = id;
    Q_EMIT idChanged();
}

void CaptureSource::setTitle(const QString &title)
{
    if (m_title == title)
        return;
    m_title = title;
    Q_EMIT titleChanged();
}

// Takes ownership of the snapshot, so the pointer must not already belong to another shared
// pointer. The previous thumbnail is released here.
void CaptureSource::setSnapshot(VideoSource *snapshot)
{
    // The thumbnail lives on the GUI thread; the last owner may be elsewhere.
    m_snapshot = QSharedPointer<VideoSource>(snapshot, &QObject::deleteLater);
    Q_EMIT snapshotChanged();
}

} // namespace cwrtc
