/*
 * Plays an external XMPP component over a plain socket: it opens a stream, proves knowledge of the
 * secret and then handles the stanzas the server sends. Incoming bytes go both to an XML reader,
 * which finds the stanza boundaries, and to a text copy, from which the raw stanzas are cut. Each
 * iq is recorded, signalled and given to the script, whose answers are sent in order. Reader,
 * decoder, text and offsets belong to one stream and are reset together on connecting.
 */
#include "MeetingsComponent.h"

#include <QCryptographicHash>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QTextCodec>
#include <QtTest>

namespace CastwellTest {

namespace {

constexpr char kStreamNamespace[] = "http://etherx.jabber.org/streams";
constexpr char kComponentNamespace[] = "jabber:component:accept";

QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

} // namespace

MeetingsComponent::MeetingsComponent(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<CastwellTest::MeetingsComponent::Request>();
    connect(&m_socket, &QTcpSocket::readyRead, this, &MeetingsComponent::onReadyRead);
}

MeetingsComponent::~MeetingsComponent()
{
    disconnectFromServer();
}

void MeetingsComponent::setScript(Script script)
{
    m_script = std::move(script);
}

bool MeetingsComponent::connectTo(quint16 port, const QString &jid, const QString &secret, int timeoutMs)
{
    m_jid = jid;
    m_secret = secret;
    m_ready = false;
    // A new stream is a new XML document, so the old reader and its offsets cannot be carried
    // over. Requests recorded earlier are kept.
    m_reader = std::make_unique<QXmlStreamReader>();
    m_decoder.reset(QTextCodec::codecForName("UTF-8")->makeDecoder());
    m_text.clear();
    m_tokenStart = 0;
    m_stanzaStart = 0;
    m_depth = 0;
    m_socket.connectToHost(QHostAddress::LocalHost, port);
    if (!m_socket.waitForConnected(timeoutMs))
        return false;
    const QString header = QStringLiteral("<stream:stream xmlns='%1' xmlns:stream='%2' to='%3'>")
                               .arg(QLatin1String(kComponentNamespace), QLatin1String(kStreamNamespace), escaped(jid));
    m_socket.write(header.toUtf8());
    // Waiting this way runs the event loop, which onReadyRead() needs to complete the handshake.
    // It ends early if the connection drops, hence the second check of m_ready. The timeout
    // applies to connecting and to the handshake separately, so 5000 can mean nearly 10 seconds in
    // all.
    return QTest::qWaitFor([this] { return m_ready || m_socket.state() != QAbstractSocket::ConnectedState; },
                           timeoutMs)
        && m_ready;
}

void MeetingsComponent::disconnectFromServer()
{
    if (m_socket.state() == QAbstractSocket::ConnectedState) {
        m_socket.write("</stream:stream>");
        m_socket.flush();
    }
    m_socket.abort();
    m_ready = false;
}

bool MeetingsComponent::isReady() const
{
    return m_ready;
}

QString MeetingsComponent::jid() const
{
    return m_jid;
}

void MeetingsComponent::sendRaw(const QString &stanza)
{
    m_socket.write(stanza.toUtf8());
}

QList<MeetingsComponent::Request> MeetingsComponent::requests() const
{
    return m_requests;
}

QString MeetingsComponent::answerFor(const QString &stanza, const Request &request) const
{
    QString text = stanza;
    // Values are escaped because they are put into XML text written by the test.
    text.replace(QLatin1String("%id"), escaped(request.id));
    text.replace(QLatin1String("%from"), escaped(m_jid));
    text.replace(QLatin1String("%to"), escaped(request.from));
    return text;
}

// The stream is read token by token; the raw text of each stanza (an element
// right below the stream root) is cut out of the decoded stream by the
// reader's character offsets.
void MeetingsComponent::onReadyRead()
{
    const QByteArray data = m_socket.readAll();
    // The decoder keeps state between reads, so a character whose UTF-8 bytes are split over two
    // of them still comes out whole. The text is never trimmed, as the offsets count from the
    // start of the stream.
    m_text += m_decoder->toUnicode(data);
    m_reader->addData(data);
    while (!m_reader->atEnd()) {
        const QXmlStreamReader::TokenType token = m_reader->readNext();
        if (token == QXmlStreamReader::Invalid)
            break; // more data needed (or a broken stream, which the test then sees as silence)
        if (token == QXmlStreamReader::StartElement) {
            ++m_depth;
            if (m_depth == 1) {
                const QString streamId = m_reader->attributes().value(QLatin1String("id")).toString();
                // The handshake of XEP-0114: the SHA-1 of the stream id followed by the secret, in
                // lower-case hex.
                const QByteArray digest =
                    QCryptographicHash::hash((streamId + m_secret).toUtf8(), QCryptographicHash::Sha1).toHex();
                m_socket.write("<handshake>" + digest + "</handshake>");
            } else if (m_depth == 2) {
                // The end of the previous token is where this start tag begins. If that is 50 and
                // the stanza is "<iq></iq>", the reader stands at 59 after the end tag, and 9
                // characters are cut out from 50.
                m_stanzaStart = m_tokenStart;
            }
        } else if (token == QXmlStreamReader::EndElement) {
            // Tested before the depth is lowered, so the end tag of a stanza still counts as depth
            // 2.
            if (m_depth == 2)
                handleStanza(m_text.mid(int(m_stanzaStart), int(m_reader->characterOffset() - m_stanzaStart)));
            --m_depth;
        }
        m_tokenStart = m_reader->characterOffset();
    }
}

void MeetingsComponent::handleStanza(const QString &raw)
{
    // The cut text has lost the default namespace it inherited from the stream root; the wrapper
    // element declares it again for the namespace-aware parse.
    QDomDocument document;
    document.setContent(QStringLiteral("<w xmlns='%1'>").arg(QLatin1String(kComponentNamespace)) + raw
                            + QStringLiteral("</w>"),
                        true);
    const QDomElement stanza = document.documentElement().firstChildElement();
    if (stanza.tagName() == QLatin1String("handshake")) {
        m_ready = true;
        emit ready();
        return;
    }
    if (stanza.tagName() != QLatin1String("iq"))
        return;
    // The type is not checked, so results and errors are recorded and scripted too. Without a
    // "meetings" child, the element is null and its name empty.
    Request request;
    request.raw = raw;
    request.id = stanza.attribute(QStringLiteral("id"));
    request.type = stanza.attribute(QStringLiteral("type"));
    request.from = stanza.attribute(QStringLiteral("from"));
    const QDomElement meetings = stanza.firstChildElement(QStringLiteral("meetings"));
    request.own = meetings.firstChildElement();
    request.element = request.own.tagName();
    m_requests.append(request);
    emit requestReceived(request);
    if (!m_script)
        return;
    for (const QString &answer : m_script(request))
        sendRaw(answerFor(answer, request));
}

} // namespace CastwellTest
