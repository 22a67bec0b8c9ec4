#pragma once

#include "platform/core/Owner.h"

class SocketClient;

/// The server lets a robot account accept at once. So that it answers as a child would, the app lets it
/// take its time, and tire of a challenger who keeps asking.
namespace RobotAnswers {

/// From two to fifteen seconds.
Millis delay();

/// Counts one more challenge to that robot in this run, and tells whether the robot will have it:
/// always up to challenge number `sureUpTo`, then every other time, and never from the ninth on.
bool agrees(int oppoentid, int sureUpTo);

/// Dispatches a refusal, as if it came from the server.
void refuse(SocketClient& socket, int oppoentid);

} // namespace RobotAnswers
