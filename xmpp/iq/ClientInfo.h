/*
 * Holds one participant's identity, device, screen size, stream labels and media state as plain
 * values, which the setters store unchecked. The same record serves two layouts: an element of its
 * own, or attributes spread over the element of an enclosing IQ. Reading and writing share one
 * private field table, so a new member reaches the wire only once it is listed there.
 */
#pragma once

#include "IqField.h"

#include <QMetaType>

namespace xmpp::iq {

// One participant of a meeting: the entries of the participant list of
// ConnectedToMeetingIq and the payload of ClientInfoIq.
class ClientInfo
{
public:
    QString clientJid() const { return m_clientJid; }
    void setClientJid(const QString &clientJid) { m_clientJid = clientJid; }
    QString uid() const { return m_uid; }
    void setUid(const QString &uid) { m_uid = uid; }
    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    int width() const { return m_width; }
    void setWidth(int width) { m_width = width; }
    int height() const { return m_height; }
    void setHeight(int height) { m_height = height; }
    QString deviceType() const { return m_deviceType; }
    void setDeviceType(const QString &deviceType) { m_deviceType = deviceType; }
    QString deviceOs() const { return m_deviceOs; }
    void setDeviceOs(const QString &deviceOs) { m_deviceOs = deviceOs; }
    bool receiver() const { return m_receiver; }
    void setReceiver(bool receiver) { m_receiver = receiver; }
    bool activeDisplay() const { return m_activeDisplay; }
    void setActiveDisplay(bool activeDisplay) { m_activeDisplay = activeDisplay; }
    QString screenLabel() const { return m_screenLabel; }
    void setScreenLabel(const QString &screenLabel) { m_screenLabel = screenLabel; }
    QString cameraLabel() const { return m_cameraLabel; }
    void setCameraLabel(const QString &cameraLabel) { m_cameraLabel = cameraLabel; }
    QString audioLabel() const { return m_audioLabel; }
    void setAudioLabel(const QString &audioLabel) { m_audioLabel = audioLabel; }
    int rotate() const { return m_rotate; }
    void setRotate(int rotate) { m_rotate = rotate; }
    bool mutedScreen() const { return m_mutedScreen; }
    void setMutedScreen(bool mutedScreen) { m_mutedScreen = mutedScreen; }
    bool mutedMic() const { return m_mutedMic; }
    void setMutedMic(bool mutedMic) { m_mutedMic = mutedMic; }
    bool touchbackControl() const { return m_touchbackControl; }
    void setTouchbackControl(bool touchbackControl) { m_touchbackControl = touchbackControl; }
    int teacher() const { return m_teacher; }
    void setTeacher(int teacher) { m_teacher = teacher; }
    int connectionStatus() const { return m_connectionStatus; }
    void setConnectionStatus(int connectionStatus) { m_connectionStatus = connectionStatus; }

    // Fills the record from the element's attributes; a null element changes
    // nothing, and an absent label keeps its current value.
    void parse(const QDomElement &element);
    // Writes the attributes, inside an own "kavora-client" element when
    // withElement is true, otherwise onto the element open in the writer.
    void toXml(QXmlStreamWriter *writer, bool withElement) const;

private:
    // Static, so the table exists once and each record carries only its values.
    static const IqFields<ClientInfo> &fields();

    QString m_clientJid;
    QString m_uid;
    QString m_name;
    // Width and height start at -1, which no real screen has, so a record that was never given a
    // size can be told apart. ConnectToMeetingIq starts its own at 0, so a size copied from an
    // unset request arrives as 0 and not as -1.
    int m_width = -1;
    int m_height = -1;
    QString m_deviceType;
    QString m_deviceOs;
    bool m_receiver = false;
    bool m_activeDisplay = false;
    // The labels start empty, and parse() puts in no fallback names, unlike the reading of a
    // ConnectToMeetingIq.
    QString m_screenLabel;
    QString m_cameraLabel;
    QString m_audioLabel;
    int m_rotate = 0;
    bool m_mutedScreen = false;
    // A new record counts as muted until told otherwise, while the screen starts as not muted.
    bool m_mutedMic = true;
    bool m_touchbackControl = false;
    // An int among bool flags, so values beyond 0 and 1 are kept as they are.
    int m_teacher = 0;
    int m_connectionStatus = 0;
};

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::ClientInfo)
