#pragma once

#include <cwrtc/VideoSource.h>

#include <QMetaType>
#include <QObject>
#include <QSharedPointer>
#include <QString>

namespace cwrtc {



// One screen or window offered for sharing, with a live thumbnail. Shared as
// QSharedPointer<CaptureSource>. Lives on the GUI thread once announced.
class CaptureSource : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id READ id WRITE setId NOTIFY idChanged)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(SourceType sourceType READ sourceType NOTIFY sourceTypeChanged)
    Q_PROPERTY(cwrtc::VideoSource *snapshot READ snapshot NOTIFY snapshotChanged)

public:
    enum SourceType { UNKNOWN = 0, SCREEN = 1, WINDOW = 2 };
    Q_ENUM(SourceType)

    explicit CaptureSource(QObject *parent = nullptr);
    ~CaptureSource() override;

    // The libwebrtc screen or window source id; -1 when unknown.
    int id() const { return m_id; }
    void setId(int id);
    QString title() const { return m_title; }
    void setTitle(const QString &title);
    SourceType sourceType() const { return m_sourceType; }
    // Set once, by the discovery that creates the source; no signal.
    void setSourceType(SourceType type) { m_sourceType = type; }
    VideoSource *snapshot() const { return m_snapshot.data(); }
    // Takes ownership of snapshot and releases the previous one; always
    // emits snapshotChanged.
    void setSnapshot(VideoSource *snapshot);

Q_SIGNALS:
    void idChanged();
    void titleChanged();
    void sourceTypeChanged();
    void snapshotChanged();

private:
    int m_id = -1;
    QString m_title;
    SourceType m_sourceType = UNKNOWN;
    QSharedPointer<VideoSource> m_snapshot;
};

} // namespace cwrtc

Q_DECLARE_METATYPE(QSharedPointer<cwrtc::CaptureSource>)
