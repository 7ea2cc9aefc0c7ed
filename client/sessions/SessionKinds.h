#pragma once

#include <QString>

// The words that name a participant's device kind ("deviceType"), its
// operating system ("deviceOS") and the kinds of media source it sends, as
// they travel in participant nodes and track descriptions.
namespace orvel::SessionKinds {

// Values of "deviceType".
inline const QString desktop = QStringLiteral("desktop");
inline const QString webApp = QStringLiteral("webapp");
inline const QString mobile = QStringLiteral("mobile");
inline const QString airplay = QStringLiteral("airplay");
inline const QString googleCast = QStringLiteral("googleCast");
inline const QString whiteboard = QStringLiteral("whiteboard");
inline const QString drellan = QStringLiteral("drellan");
// The local session's node of a meeting joined through the cloud lobby.
inline const QString lobby = QStringLiteral("lobby");

// Values of "deviceOS" (the names avoid the compiler's predefined "linux").
inline const QString osWindows = QStringLiteral("windows");
inline const QString osOsx = QStringLiteral("osx");
inline const QString osIos = QStringLiteral("ios");
inline const QString osAndroid = QStringLiteral("android");
inline const QString osLinux = QStringLiteral("linux");

// Media source kinds; the first three are also the default stream labels.
inline const QString screen = QStringLiteral("screen");
inline const QString camera = QStringLiteral("camera");
inline const QString audio = QStringLiteral("audio");
inline const QString screenAD = QStringLiteral("screenAD");
inline const QString cameraAD = QStringLiteral("cameraAD");
inline const QString audioLoopBack = QStringLiteral("audioLoopBack");

} // namespace orvel::SessionKinds
