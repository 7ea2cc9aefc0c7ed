/*
 * Obtains the STUN and TURN servers for a call, from a cached grant or by a signed HTTP GET, and
 * hands them on by signal. While m_cachedModel is unexpired the answer comes from it at once;
 * otherwise a request goes out and the reply handler parses, checks and stores what arrives.
 * Cached, fresh and fallback models all pass through buildIceServers(). Only a grant accepted by
 * isUsable() enters the cache, so a fallback set is not reused.
 */
#include "StunTurnManager.h"

#include "AppConfigurationDefaults.h"
#include "AppConfigurationManager.h"
#include "Cipher.h"
#include "NetworkAccessManager.h"
#include "NetworkAccessManagerRegistry.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRandomGenerator>
#include <QtDebug>

namespace orvel::stunturn {

namespace {

const QString credentialsPath = QStringLiteral("/stunturn-api/rest/credentials");
const QString keyUsername = QStringLiteral("username");
const QString keyPassword = QStringLiteral("password");
const QString keyTtl = QStringLiteral("ttl");
const QString keyUris = QStringLiteral("uris");
const QString keyMessage = QStringLiteral("message");
const QByteArray headerCategory = QByteArrayLiteral("x-stunturn-client-category");
const QByteArray headerFlavour = QByteArrayLiteral("x-stunturn-client-flavour");
const QByteArray headerNonce = QByteArrayLiteral("x-stunturn-rnd");
const QByteArray headerSignature = QByteArrayLiteral("x-stunturn-rnd-sig");

constexpr int requestTimeoutMs = 5000;
constexpr int nonceLength = 20;
const QString nonceAlphabet = QStringLiteral("abcdefghijklmnopqrstuvwxyz");

QString fallbackUris()
{
    return QStringLiteral("stun:") + QString::fromUtf8(defaults::fallbackStunHost) + QStringLiteral(":19302");
}

} // namespace

// m_requestUrl reads m_configuration, so that member must stay declared before it. The URL is
// fixed here: a host changed later in the configuration is not picked up.
StunTurnManager::StunTurnManager(QObject *parent, AppConfigurationManager *configuration)
    : QObject(parent)
    , m_configuration(configuration ? configuration : AppConfigurationManager::instance())
    , m_requestUrl(m_configuration->restStunTurnHost() + credentialsPath)
{
}

StunTurnManager::~StunTurnManager()
{
    // The reply handler captures this object, so its network manager has to go while the members
    // still exist, not later with the other children.
    NetworkAccessManagerRegistry::instance()->release(this);
}

QString StunTurnManager::requestUrl() const
{
    return m_requestUrl;
}

void StunTurnManager::requestStunTurnServers()
{
    if (m_cachedModel && QDateTime::currentDateTimeUtc() < m_cachedModel->expiry()) {
        cwrtc::IceServers servers;
        buildIceServers(m_cachedModel, servers);
        Q_EMIT stunTurnServerReady(servers, true);
        return;
    }
    sendCredentialsRequest();
}

void StunTurnManager::sendCredentialsRequest()
{
    NetworkAccessManager *network = NetworkAccessManagerRegistry::instance()->manager(this);
    if (!network) {
        qWarning() << "[StunTurn Manager] Cannot access to network manager.";
        return;
    }
    // The finished reply is matched to this handler by URL text, so m_requestUrl must read exactly
    // as QUrl::toString() gives it. Registering again for each request just replaces the same
    // entry.
    network->addReplyHandler(m_requestUrl, [this](QNetworkReply *reply) { onStunTurnRequestFinished(reply); });

    // The signature must be made from the very nonce sent beside it; the shared key itself is not
    // put into the request.
    const QString nonce = randomNonce();
    const QString signature = Cipher().hmacSha1WithKey(nonce, m_configuration->stunTurnSharedKey());
    QNetworkRequest request{QUrl(m_requestUrl)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setRawHeader(headerCategory, m_configuration->stunTurnClientCategory().toUtf8());
    request.setRawHeader(headerFlavour, m_configuration->releaseFlavour().toUtf8());
    request.setRawHeader(headerNonce, nonce.toUtf8());
    request.setRawHeader(headerSignature, signature.toUtf8());
    network->get(request, requestTimeoutMs);
}

QString StunTurnManager::randomNonce() const
{
    QString nonce;
    nonce.reserve(nonceLength);
    for (int i = 0; i < nonceLength; ++i) {
        const quint64 r = QRandomGenerator::global()->generate();
        // Scales a 32-bit random number to an index from 0 to 25 without a modulo: r = 2^31 gives
        // 2^31 * 26 / 2^32 = 13, the letter n, and the largest r gives 25. The 64-bit type keeps
        // the product from overflowing.
        nonce.append(nonceAlphabet.at(int((r * quint64(nonceAlphabet.size())) >> 32)));
    }
    return nonce;
}

void StunTurnManager::onStunTurnRequestFinished(QNetworkReply *reply)
{
    if (!reply)
        return;
    // Must not consume the body of a 200 reply, which parseCredentials() reads afterwards;
    // logging() reads it only from status 400 up.
    logging(QString::fromLatin1(Q_FUNC_INFO), reply);
    // A reply that timed out before any response has no status attribute and so takes the fallback
    // branch.
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid() && status.toInt() == 200) {
        const QSharedPointer<StunTurnModel> model = parseCredentials(reply);
        cwrtc::IceServers servers;
        buildIceServers(model, servers);
        if (isUsable(servers)) {
            // The lifetime counts from the arrival of the reply: a ttl of 600 received at 12:00:00
            // UTC is reused until just before 12:10:00. A ttl of 0 expires at once, so the next
            // call asks the service again.
            model->setExpiry(QDateTime::currentDateTimeUtc().addSecs(model->ttl()));
            m_cachedModel = model;
            Q_EMIT stunTurnServerReady(servers, true);
        } else {
            // A grant without servers, or TURN servers without credentials,
            // connects nowhere: the caller is told and gets the fallback.
            qWarning() << "[StunTurn Manager] The credential service answered without usable servers.";
            emitFallback();
        }
    } else {
        emitFallback();
    }
    reply->deleteLater();
}

void StunTurnManager::emitFallback()
{
    cwrtc::IceServers servers;
    buildIceServers(fallbackModel(), servers);
    Q_EMIT stunTurnServerReady(servers, false);
}

void StunTurnManager::logging(const QString &label, QNetworkReply *reply)
{
    if (!reply)
        return;
    if (reply->error() != QNetworkReply::NoError)
        qDebug() << Q_FUNC_INFO << label << reply->errorString();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 400) {
        const QJsonObject body = QJsonDocument::fromJson(reply->readAll()).object();
        qDebug() << "RESPONSE:" << label << "Status code: " << status << "Message: "
                 << body.value(keyMessage).toString();
    } else {
        qDebug() << label << "invalid status received: status code" << status;
    }
}

QSharedPointer<StunTurnModel> StunTurnManager::parseCredentials(QNetworkReply *reply) const
{
    // Malformed JSON yields an empty object, hence empty strings, a ttl of 0 and no URIs, which
    // isUsable() then rejects. A ttl sent as a JSON string also reads as 0.
    const QJsonObject object = QJsonDocument::fromJson(reply->readAll()).object();
    auto model = QSharedPointer<StunTurnModel>::create();
    model->setUsername(object.value(keyUsername).toString());
    model->setCredential(object.value(keyPassword).toString());
    model->setTtl(object.value(keyTtl).toInt());
    QStringList uris;
    const QJsonArray array = object.value(keyUris).toArray();
    for (const QJsonValue &uri : array)
        uris.append(uri.toString());
    model->setUris(uris);
    return model;
}

QSharedPointer<StunTurnModel> StunTurnManager::fallbackModel() const
{
    auto model = QSharedPointer<StunTurnModel>::create();
    model->setUris(fallbackUris().split(QLatin1Char(','), Qt::SkipEmptyParts));
    return model;
}

// Sorts the URIs by prefix into at most one STUN and one TURN entry; stuns: and turns: match too,
// and other schemes are dropped.
void StunTurnManager::buildIceServers(const QSharedPointer<StunTurnModel> &model, cwrtc::IceServers &servers) const
{
    servers.setUsername(model->username());
    servers.setPassword(model->credential());
    QVector<QString> stun;
    QVector<QString> turn;
    const QStringList uris = model->uris();
    for (const QString &uri : uris) {
        if (uri.startsWith(QLatin1String("stun")))
            stun.append(uri);
        else if (uri.startsWith(QLatin1String("turn")))
            turn.append(uri);
    }
    if (!stun.isEmpty())
        servers.addStunServer(stun);
    if (!turn.isEmpty())
        servers.addTurnServer(turn);
}

// Looking at the first URL is enough because buildIceServers() never mixes STUN and TURN in one
// entry. STUN alone passes without credentials, but a TURN entry lacking either of them rejects
// the whole set.
bool StunTurnManager::isUsable(const cwrtc::IceServers &servers)
{
    if (servers.servers().empty())
        return false;
    for (const cwrtc::IceServer &server : servers.servers()) {
        const bool isTurn = !server.urls.isEmpty() && server.urls.first().startsWith(QLatin1String("turn"));
        if (isTurn && (server.username.isEmpty() || server.password.isEmpty()))
            return false;
    }
    return true;
}

} // namespace orvel::stunturn
