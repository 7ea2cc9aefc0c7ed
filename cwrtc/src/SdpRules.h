#pragma once

#include <QSize>
#include <QString>

namespace cwrtc {

// Text rules applied to session descriptions. They work on lines of text and
// never parse the SDP structurally. Any thread.
namespace SdpRules {

// Moves every H.264 payload type to the front of the (last) m=video format
// list; unchanged when H.264 is not preferred or not present.
QString preferH264(const QString &sdp, bool h264Preferred);

// The video bandwidth (kbps) for a local description: the remote offer's
// value when there is one, else what the capture limits need.
int videoBitrateKbps(int remoteVideoBitrate, const QSize &maxDesktopSize, int maxFps);

// Drops every "b=AS:" line, puts the video bitrate after each m=video line and
// 128 kbps after each m=audio line, and switches Opus to stereo at 128 kbit/s.
QString setMaxBitrate(const QString &sdp, int videoKbps);

// The "b=AS" value of the video sections of a remote offer (the last one
// wins); current when there is none.
int remoteVideoBitrate(const QString &sdp, int current);

// The description with the ICE password replaced, fit for a log line.
QString redacted(const QString &sdp);

} // namespace SdpRules

} // namespace cwrtc
