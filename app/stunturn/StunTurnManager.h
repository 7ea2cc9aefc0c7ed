#pragma once

#include "StunTurnModel.h"

#include <cwrtc/IceServers.h>

#include <QObject>
#include <QSharedPointer>
#include <QString>

class QNetworkReply;

namespace orvel {
class AppConfigurationManager;
}

namespace orvel::stunturn {

// Fetches short-lived STUN/TURN credentials for the calls of one connection
// attempt. A request is signed with an HMAC-SHA1 of a fresh random nonce under
// the shared key of the configuration. A grant is reused until its time to
// live runs out. When the service cannot be reached, refuses, or answers
// without usable servers, the set is the built-in public STUN server alone,
// reported with withSuccess false. Qt main thread only.
class StunTurnManager : public QObject
{
    Q_OBJECT

public:
    // configuration: the application configuration to read (the process's one when null).
    explicit StunTurnManager(QObject *parent = nullptr, AppConfigurationManager *configuration = nullptr);
    ~StunTurnManager() override;

    // The answer always comes through stunTurnServerReady: before this returns
    // when a reusable grant is cached, else when the service has answered.
    void requestStunTurnServers();

    QString requestUrl() const;

Q_SIGNALS:
    void stunTurnServerReady(cwrtc::IceServers stunTurn, bool withSuccess = true);

public Q_SLOTS:
    void onStunTurnRequestFinished(QNetworkReply *reply);
    void logging(const QString &label, QNetworkReply *reply);

private:
    void sendCredentialsRequest();
    QString randomNonce() const;
    QSharedPointer<StunTurnModel> parseCredentials(QNetworkReply *reply) const;
    QSharedPointer<StunTurnModel> fallbackModel() const;
    void buildIceServers(const QSharedPointer<StunTurnModel> &model, cwrtc::IceServers &servers) const;
    static bool isUsable(const cwrtc::IceServers &servers);
    void emitFallback();

    AppConfigurationManager *m_configuration = nullptr;
    QSharedPointer<StunTurnModel> m_cachedModel;
    QString m_requestUrl;
};

} // namespace orvel::stunturn
