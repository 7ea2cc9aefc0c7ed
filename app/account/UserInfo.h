#pragma once

#include <QMetaType>
#include <QString>

namespace orvel::credentials {

// The user a platform token describes. All four empty: the token was absent,
// not valid or not readable.
struct UserInfo
{
    QString email;
    QString name;
    QString avatarUrl;
    QString userId;

    bool isEmpty() const { return email.isEmpty() && name.isEmpty() && avatarUrl.isEmpty() && userId.isEmpty(); }
};

} // namespace orvel::credentials

Q_DECLARE_METATYPE(orvel::credentials::UserInfo)
