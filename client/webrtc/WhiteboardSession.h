#pragma once

#include "Session.h"

namespace orvel {

// The participant that stands for the meeting's shared whiteboard. It has no
// call; its node is rebuilt from its fields whenever it is asked for.
// Qt main thread only.
class WhiteboardSession : public Session
{
    Q_OBJECT

public:
    explicit WhiteboardSession(const QJsonObject &node, QObject *parent = nullptr);
    ~WhiteboardSession() override;

    QJsonObject toJson() const override;
};

} // namespace orvel
