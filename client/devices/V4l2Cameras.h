#pragma once

#include <QString>
#include <QStringList>

namespace orvel {

// The computer's cameras as the kernel's video4linux class lists them: one
// folder per device node ("video0", "video1", ...) holding the device's name
// and its node index. A camera often has more than one node (a metadata node
// beside the picture); only a node of index 0 is a camera of its own, so each
// camera is listed once. Reads files only; any thread.
class V4l2Cameras
{
public:
    // The kernel's folder.
    static QString systemFolder();

    // The cameras' names, in the order of their node numbers; empty when the
    // folder is missing or lists no camera.
    static QStringList names(const QString &folder = systemFolder());
};

} // namespace orvel
