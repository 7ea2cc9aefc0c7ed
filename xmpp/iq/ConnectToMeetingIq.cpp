/*
 * Handles what the field table of the join request does not cover: fallback names for empty stream
 * labels, and the teacher token, which sits in a child element.
 */
#include "ConnectToMeetingIq.h"

namespace xmpp::iq {

namespace {

const QString kTeacherCredentials = QStringLiteral("teacher-credentials");
const QString kToken = QStringLiteral("token");

// Fills gaps only: a label "front" stays as it is, while a null or empty one takes the fallback.
void defaultWhenEmpty(QString &label, const QString &fallback)
{
    if (label.isEmpty())
        label = fallback;
}

} // namespace

void ConnectToMeetingIq::readContent(const QDomElement &own)
{
    // A join request that names no stream labels gets the usual ones.
    defaultWhenEmpty(m_screenLabel, QStringLiteral("screen"));
    defaultWhenEmpty(m_cameraLabel, QStringLiteral("camera"));
    defaultWhenEmpty(m_audioLabel, QStringLiteral("audio"));
    const QDomElement credentials = own.firstChildElement(kTeacherCredentials);
    // Without the child element the token keeps its value; a child that lacks the attribute makes
    // it empty.
    if (!credentials.isNull())
        m_teacherToken = credentials.attribute(kToken);
}

void ConnectToMeetingIq::writeContent(QXmlStreamWriter *writer) const
{
    // The child element is written even when the token is empty.
    writer->writeStartElement(kTeacherCredentials);
    wire::writeText(writer, kToken, m_teacherToken);
    writer->writeEndElement();
}

} // namespace xmpp::iq
