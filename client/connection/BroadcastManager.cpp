/*
 * Builds the URL that asks whether a meeting is being broadcast, sends it, and turns the outcome
 * into the broadcastChecked signal. Brand and release channel are read from the configuration
 * once, at construction, and shape both the check's path and the page address. A check that
 * succeeds stores its meeting id, which startBroadcast later appends to the page address, so a
 * successful check has to come first.
 */
#include "BroadcastManager.h"

#include "AppConfigurationManager.h"

#include <QDesktopServices>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QtDebug>

#ifndef CASTWELL_STREAMING_SERVICE_URL
#define CASTWELL_STREAMING_SERVICE_URL "https://streaming.kavora.example"
#endif
#ifndef CASTWELL_BROADCAST_PAGE_HOST
#define CASTWELL_BROADCAST_PAGE_HOST "kavora.example"
#endif

namespace orvel {

namespace {

const QString zorvikBrand = QStringLiteral("zorvik");
const QString vanillaBrand = QStringLiteral("vanilla");
const QString checkPathTemplate =
    QStringLiteral("/streammanager/api/4.0/event/live/kav-${branding}-${meeting-id}?action=subscribe");

} // namespace

BroadcastManager::BroadcastManager(QObject *parent)
    : BroadcastManager(QUrl(QStringLiteral(CASTWELL_STREAMING_SERVICE_URL)), parent)
{
}

void BroadcastManager::setServiceBaseUrl(const QUrl &serviceBaseUrl)
{
    m_serviceBaseUrl = serviceBaseUrl;
}

BroadcastManager::BroadcastManager(const QUrl &serviceBaseUrl, QObject *parent)
    : QObject(parent)
    , m_serviceBaseUrl(serviceBaseUrl)
    , m_releaseChannel(AppConfigurationManager::instance()->releaseChannel())
    , m_brand(brandFor(AppConfigurationManager::instance()->branding()))
{
}

BroadcastManager::~BroadcastManager() = default;

QString BroadcastManager::brandFor(const QString &branding)
{
    // The match is exact and case-sensitive, so "zorvik" in lower case gives the vanilla brand.
    return branding == QLatin1String("Zorvik") ? zorvikBrand : vanillaBrand;
}

// One page per brand and channel; every channel but "alpha" and "beta" is
// the released one.
QString BroadcastManager::broadcastPageBase(const QString &brand, const QString &releaseChannel)
{
    const QString host = QStringLiteral(CASTWELL_BROADCAST_PAGE_HOST);
    const QString brandPart = brand == zorvikBrand ? QStringLiteral("zorvik.") : QString();
    QString channelPart;
    if (releaseChannel == QLatin1String("alpha"))
        channelPart = QStringLiteral("alpha.");
    else if (releaseChannel == QLatin1String("beta"))
        channelPart = QStringLiteral("beta.");
    // The channel comes before the brand: "alpha" with the zorvik brand puts "alpha.zorvik." in
    // front of the host, while a released vanilla build uses the bare host.
    return QStringLiteral("https://%1%2%3/bcast/").arg(channelPart, brandPart, host);
}

QUrl BroadcastManager::broadcastPageUrl() const
{
    return QUrl(broadcastPageBase(m_brand, m_releaseChannel) + m_meetingId);
}

void BroadcastManager::checkBroadcast(const QString &meetingId)
{
    QString path = checkPathTemplate;
    path.replace(QLatin1String("${branding}"), m_brand);
    // The id goes into one path segment: a slash, '?' or '#' in it must not
    // reach another resource of the service.
    path.replace(QLatin1String("${meeting-id}"), QString::fromLatin1(QUrl::toPercentEncoding(meetingId)));
    // The base loses its trailing slash because the path starts with one. StrictMode keeps the
    // escapes made above: an id "a/b" stays "a%2Fb".
    QUrl url(m_serviceBaseUrl.toString(QUrl::StripTrailingSlash) + path, QUrl::StrictMode);

    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    QNetworkReply *reply = m_network.get(request);
    connect(reply, &QNetworkReply::finished, this, [this, reply, meetingId] { onCheckFinished(reply, meetingId); });
}

void BroadcastManager::onCheckFinished(QNetworkReply *reply, const QString &meetingId)
{
    const bool available = reply->error() == QNetworkReply::NoError;
    // Stored before the signal, so a receiver can open the page at once. A failed check leaves the
    // earlier id in place.
    if (available)
        m_meetingId = meetingId;
    else
        qInfo().noquote() << "Broadcast unavailable: " + reply->errorString();
    Q_EMIT broadcastChecked(available);
    // Deferred, since the reply is still emitting finished here.
    reply->deleteLater();
}

void BroadcastManager::startBroadcast()
{
    QDesktopServices::openUrl(broadcastPageUrl());
}

} // namespace orvel
