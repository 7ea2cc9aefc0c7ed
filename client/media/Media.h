#pragma once

#include <QObject>
#include <QPointer>
#include <QUrl>

class QDomElement;
class QJsonObject;
class QXmlStreamWriter;

namespace orvel::media {

class Media;

// The guarded handle by which shared items travel. It never owns the item and
// reads as null once the item is gone; the media list model owns listed items.
using MediaPtr = QPointer<Media>;

// One shared item of a meeting: a file, a web link or a web video. Lives on the
// GUI thread. Its JSON form travels in signalling messages, its XML form (one
// empty "media" element) inside the media stanzas.
class Media : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString id READ id NOTIFY idChanged)
    Q_PROPERTY(int type READ type NOTIFY typeChanged)
    Q_PROPERTY(int status READ status NOTIFY statusChanged)
    Q_PROPERTY(int error READ error NOTIFY errorChanged)
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(QUrl url READ url NOTIFY nameChanged)
    Q_PROPERTY(QString owner READ owner NOTIFY ownerChanged)
    Q_PROPERTY(QString ownerId READ ownerId NOTIFY ownerIdChanged)
    Q_PROPERTY(QString sequence READ sequence NOTIFY sequenceChanged)
    Q_PROPERTY(bool isDownloading READ isDownloading NOTIFY downloadingChanged)
    Q_PROPERTY(bool isCanceling READ isCanceling NOTIFY cancelingChanged)

public:
    enum MediaType {
        TypeUnkown = 0,
        TypeVideo = 1,
        TypeAudio = 2,
        TypeWeb = 3,
        TypeImage = 4,
        TypeDocument = 5,
        TypePDF = 6,
        TypeZip = 7,
        TypeWebVideo = 8,
    };
    Q_ENUM(MediaType)

    enum MediaStatus {
        StatusUnkown = 0,
        StatusError = 1,
        StatusUploading = 2,
        StatusReady = 3,
        StatusPlaying = 4,
        StatusPaused = 5,
        StatusUploaded = 6,
        StatusPreparing = 7,
    };
    Q_ENUM(MediaStatus)

    enum MediaError {
        ErrorUnknown = 0,
        NoSpace = 1,
        UploadCanceled = 2,
        UploadFailed = 3,
        WrongMedia = 4,
        CannotBeOpened = 5,
        MediaDoNotExist = 6,
        AnotherUploadInProgress = 7,
        InvalidSize = 8,
        NoError = 9,
    };
    Q_ENUM(MediaError)

    explicit Media(QObject *parent = nullptr);
    Media(const QString &name, int type, int status, const QString &owner, const QString &ownerId,
          QObject *parent = nullptr);

    // Factories: the class follows the "type" value (1 video file; 3 and 8 web
    // items; 2, 4 to 7 files; anything else a plain item). Never null; the new
    // item has no parent.
    static MediaPtr fromXml(const QDomElement &element);
    static MediaPtr fromJson(const QJsonObject &object);

    // Writes one empty "media" element.
    void toXml(QXmlStreamWriter *writer) const;

    // The item type a file name implies (never TypeWeb or TypeWebVideo).
    static int typeFromFileName(const QString &fileName);

    QString id() const { return m_id; }
    int type() const { return m_type; }
    int status() const { return m_status; }
    int error() const { return m_error; }
    QString name() const { return m_name; }
    QUrl url() const;
    QString owner() const { return m_owner; }
    QString ownerId() const { return m_ownerId; }
    QString sequence() const { return m_sequence; }
    bool isDownloading() const { return m_isDownloading; }
    bool isCanceling() const { return m_isCanceling; }

    void setId(const QString &id);
    void setType(int type);
    void setStatus(int status);
    void setError(int error);
    void setName(const QString &name);
    void setOwner(const QString &owner);
    void setOwnerId(const QString &ownerId);
    void setSequence(const QString &sequence);
    void setDownloading(bool downloading);
    void setCanceling(bool canceling);

    // Each override first lets its base read or write the base's fields.
    virtual void readXml(const QDomElement &element);
    virtual void readJson(const QJsonObject &object);
    virtual QJsonObject toJson() const;
    virtual void writeXmlAttributes(QXmlStreamWriter *writer) const;

Q_SIGNALS:
    void idChanged();
    void typeChanged();
    void statusChanged();
    void errorChanged();
    void nameChanged();
    void ownerChanged();
    void ownerIdChanged();
    void sequenceChanged();
    void downloadingChanged();
    void cancelingChanged();

protected:
    // Both serial forms carry a web video as a web link.
    int wireType() const;
    // Attribute writer that leaves out empty texts.
    static void writeTextAttribute(QXmlStreamWriter *writer, const QString &name, const QString &value);

private:
    static Media *createForType(int type);

    QString m_id;
    int m_type = TypeUnkown;
    int m_status = StatusUnkown;
    int m_error = NoError;
    QString m_name;
    QString m_owner;
    QString m_ownerId;
    QString m_sequence;
    bool m_isDownloading = false;
    bool m_isCanceling = false;
};

} // namespace orvel::media
