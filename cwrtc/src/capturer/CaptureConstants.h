#pragma once

#include <QString>

// Names shared by the capture code, the engine core and the application:
// track kind names (a TrackConfig's id), the pseudo capture devices and the
// Qt metatype under which capture sources cross threads.
namespace cwrtc::capture {

inline const QString kScreenTrackKind = QStringLiteral("screen");
// Windows are shared under the screen's kind name: the remote side shows
// either the same way.
inline const QString kWindowTrackKind = QStringLiteral("screen");
inline const QString kCameraTrackKind = QStringLiteral("camera");
inline const QString kAudioTrackKind = QStringLiteral("audio");
inline const QString kLoopbackTrackKind = QStringLiteral("audioloopback");
inline const QString kScreenForwardTrackKind = QStringLiteral("screenAD");
inline const QString kCameraForwardTrackKind = QStringLiteral("cameraAD");

inline const QString kDesktopDeviceName = QStringLiteral("Desktop");
inline const QString kDesktopDeviceId = QStringLiteral("DesktopId");
inline const QString kWindowDeviceName = QStringLiteral("Window");
inline const QString kWindowDeviceId = QStringLiteral("WindowId");
inline const QString kCameraDeviceName = QStringLiteral("Camera");
inline const QString kCameraDeviceId = QStringLiteral("CameraId");
inline const QString kScreenForwardDeviceName = QStringLiteral("ADScreen");
inline const QString kScreenForwardDeviceId = QStringLiteral("ADScreenId");
inline const QString kCameraForwardDeviceName = QStringLiteral("ADCamera");
inline const QString kCameraForwardDeviceId = QStringLiteral("ADCameraId");
inline const QString kLoopbackAudioDeviceName = QStringLiteral("AudioLoopBack");

inline const char kCaptureSourceTypeName[] = "QSharedPointer<cwrtc::CaptureSource>";

} // namespace cwrtc::capture
