#pragma once

#include <QMetaType>
#include <QString>

namespace orvel::credentials {

// The account service's answer to a session request: who signed in and the
// platform token to keep (a secret: never log it).
struct SessionInfo
{
    QString email;
    QString name;
    QString avatarUrl;
    QString userId;
    QString token;
};

} // namespace orvel::credentials

Q_DECLARE_METATYPE(orvel::credentials::SessionInfo)
