/*
 * Carries a call's signalling in one of two ways, settled by whether the constructor made a
 * network manager. Without one, each message is queued to the joined end and comes out there as
 * the matching signal. With one, the offer and the candidates are held back until both the offer
 * and the end of gathering have arrived, in either order, then go out as a single HTTP request
 * whose JSON answer comes back as sdpReceived. That signal carries callId, so callId has to be set
 * before the answer arrives.
 */
#include "BenchSignaling.h"

#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>

BenchSignaling::BenchSignaling(const QUrl &farPeer)
    : m_farPeer(farPeer)
    , m_network(new QNetworkAccessManager(this))
{
    // The far peer is on this machine: no proxy may take the request away.
    m_network->setProxy(QNetworkProxy::NoProxy);
}

void BenchSignaling::join(BenchSignaling &a, BenchSignaling &b)
{
    // Each end holds the other weakly, so either may be destroyed first; what the survivor sends
    // after that is dropped in deliver.
    a.m_other = &b;
    b.m_other = &a;
}

bool BenchSignaling::isLoopbackCandidate(const QString &candidate)
{
    // candidate:<foundation> <component> <transport> <priority> <address> <port> typ ...
    const QStringList fields = candidate.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (fields.size() <= 4)
        return false;
    const QHostAddress address(fields.at(4));
    static const auto benchmarkingRange = QHostAddress::parseSubnet(QStringLiteral("198.18.0.0/15"));
    return address.isLoopback() || address.isInSubnet(benchmarkingRange);
}

QString BenchSignaling::loopbackOnly(const QString &sdp)
{
    QStringList kept;
    for (const QString &line : sdp.split(QStringLiteral("\r\n"))) {
        // Cutting off "a=" gives the check the same form that sendIce receives.
        if (line.startsWith(QLatin1String("a=candidate:")) && !isLoopbackCandidate(line.mid(2)))
            continue;
        kept.append(line);
    }
    // The split keeps the empty piece after the last line break, so a description that ended in
    // CRLF still does.
    return kept.join(QStringLiteral("\r\n"));
}

void BenchSignaling::deliver(std::function<void(BenchSignaling *)> emitOnOtherEnd)
{
    // Queued delivery lets the sender's call return before the other end reacts, so an answer
    // never re-enters the code that sent the offer. The weak pointer is tested again on arrival,
    // since the other end may be gone by then.
    QPointer<BenchSignaling> other = m_other;
    if (!other)
        return;
    QMetaObject::invokeMethod(
        other, [other, emitOnOtherEnd] { if (other) emitOnOtherEnd(other); }, Qt::QueuedConnection);
}

void BenchSignaling::sendIce(const QUuid &id, const int &sdpMLineIndex, const QString &sdpMid,
                             const QString &candidate)
{
    // A negative line index with an empty candidate marks the end of gathering.
    const bool endOfCandidates = sdpMLineIndex < 0 && candidate.isEmpty();
    if (m_network) {
        if (endOfCandidates) {
            m_gathered = true;
            postOfferWhenComplete();
        } else if (isLoopbackCandidate(candidate)) {
            // Stored as a finished SDP line; the index and mid are not kept because every media
            // section gets all the candidates.
            m_candidates.append(QStringLiteral("a=") + candidate);
        }
        return;
    }
    if (endOfCandidates || !isLoopbackCandidate(candidate))
        return;
    deliver([=](BenchSignaling *to) { Q_EMIT to->iceReceived(id, sdpMLineIndex, sdpMid, candidate); });
}

void BenchSignaling::sendSdp(const QUuid &id, const QString &type, const QString &sdp)
{
    if (m_network) {
        if (type == QLatin1String("offer")) {
            // Gathering may already be over at this point, so this path tries to post too.
            // Descriptions of other types are not sent to the far peer.
            m_offer = sdp;
            postOfferWhenComplete();
        }
        return;
    }
    const QString text = type == QLatin1String("offer") && rewriteOffer ? rewriteOffer(sdp) : sdp;
    deliver([=](BenchSignaling *to) { Q_EMIT to->sdpReceived(id, type, text); });
}

void BenchSignaling::postOfferWhenComplete()
{
    if (!m_gathered || m_offer.isEmpty())
        return;
    // The candidates go into every media section: they share one bundled transport.
    const QString lines = m_candidates.join(QStringLiteral("\r\n")) + QStringLiteral("\r\na=end-of-candidates\r\n");
    // The split takes the CRLF before each following "m=" away, and the join puts it back. A
    // middle section therefore gets a CRLF, then the lines, and loses its final CRLF again; the
    // last section keeps its own. Piece 0 is the session part and gets no candidates.
    QStringList sections = m_offer.split(QStringLiteral("\r\nm="));
    for (int i = 1; i < sections.size(); ++i) {
        if (!sections[i].endsWith(QLatin1String("\r\n")))
            sections[i] += QStringLiteral("\r\n");
        sections[i] += lines;
        if (i + 1 < sections.size())
            sections[i].chop(2);
    }
    const QString complete = sections.join(QStringLiteral("\r\nm="));
    const QString offer = rewriteOffer ? rewriteOffer(complete) : complete;
    // An empty offer means nothing is waiting, so a repeated end of gathering does not post the
    // same offer twice.
    m_offer.clear();

    QNetworkRequest request(m_farPeer);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    const QJsonObject body{{QStringLiteral("type"), QStringLiteral("offer")}, {QStringLiteral("sdp"), offer}};
    QNetworkReply *reply = m_network->post(request, QJsonDocument(body).toJson(QJsonDocument::Compact));
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
        // A body that is not a JSON object parses to an empty one, so it fails the type test and
        // is reported like a network error.
        if (reply->error() != QNetworkReply::NoError || answer.value(QStringLiteral("type")) != QLatin1String("answer")) {
            lastError = QStringLiteral("the far peer gave no answer: ") + reply->errorString();
            Q_EMIT farPeerFailed();
            return;
        }
        Q_EMIT sdpReceived(callId, QStringLiteral("answer"),
                           loopbackOnly(answer.value(QStringLiteral("sdp")).toString()));
    });
}

void BenchSignaling::sendCallUp(const QUuid &id)
{
    if (m_network) {
        // Queued, so the acceptance arrives after this call has returned, as it would from a
        // joined end.
        QMetaObject::invokeMethod(this, [this, id] { Q_EMIT acceptCallReceived(id); }, Qt::QueuedConnection);
        return;
    }
    deliver([=](BenchSignaling *to) { Q_EMIT to->callUpReceived(id); });
}

void BenchSignaling::sendHangUp(const QUuid &id)
{
    // Towards a far peer m_other is null, so hang-ups, acceptances and track ids end in deliver
    // without being sent.
    deliver([=](BenchSignaling *to) { Q_EMIT to->hangUpReceived(id); });
}

void BenchSignaling::sendAcceptCall(const QUuid &id)
{
    deliver([=](BenchSignaling *to) { Q_EMIT to->acceptCallReceived(id); });
}

void BenchSignaling::sendTrackUuid(const QUuid &id, const QString &trackId, const QString &uuid,
                                   const QString &mediaStreamId)
{
    deliver([=](BenchSignaling *to) { Q_EMIT to->trackUuidReceived(id, trackId, uuid, mediaStreamId); });
}
