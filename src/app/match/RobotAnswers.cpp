/*
 * Decides when and whether a robot takes a challenge, from a random delay and a count for each
 * robot id.
 */
#include "app/match/RobotAnswers.h"

#include "net/SocketClient.h"
#include "platform/core/Chance.h"
#include "platform/core/PerRun.h"

#include <QHash>

namespace {

constexpr int MOST_CHALLENGES = 8;

class RequestCounts {
public:
    int addRequestCount(int oppoentid) { return ++oppoentRequestInfos[oppoentid]; }

private:
    QHash<int, int> oppoentRequestInfos;
};

} // namespace

Millis RobotAnswers::delay()
{
    return 2000ms + Millis(chance::below(13'000));
}

bool RobotAnswers::agrees(int oppoentid, int sureUpTo)
{
    const int count = perRun<RequestCounts>().addRequestCount(oppoentid);
    // With `sureUpTo` 3, challenges 1 to 3 are accepted, 4 to 8 are left to chance and the ninth
    // is refused.
    return count <= sureUpTo || (count <= MOST_CHALLENGES && chance::below(2) == 0);
}

void RobotAnswers::refuse(SocketClient& socket, int oppoentid)
{
    socket.dispatch(SocketEvent::PK_RESPONSE, {._data = {{"oppoentid", oppoentid}, {"isok", 0}}});
}
