#pragma once

#include "base/Json.h"
#include "platform/core/Events.h"

#include <QJsonObject>

/// A message of the match server, or a change in the connection to it.
struct SocketEvent : Event {
    using Type = EventType<SocketEvent>;

    /// These two never travel: the connection is up; it is lost or could not be made.
    static constexpr Type SOCKET_CONNECT{"socket_connect"};
    static constexpr Type SOCKET_DISCONNECT{"socket_disconnect"};

    static constexpr Type USER_JOINED{"user joined"};
    static constexpr Type USER_REJOINED{"user rejoined"};
    static constexpr Type USER_LEFT{"user left"};
    static constexpr Type GET_NEAR_USER{"get near user"};
    static constexpr Type PK_REQUEST{"pk request"};
    static constexpr Type PK_REQUEST_CANCEL{"pk request cancel"};
    static constexpr Type PK_REQUEST_TIME_OUT{"pk request time out"};
    static constexpr Type PK_RESPONSE{"pk response"};
    static constexpr Type PK_READY{"pk ready"};
    static constexpr Type PK_READY_CANCEL{"pk ready cancel"};
    static constexpr Type PK_COMPLETE{"pk complete"};
    static constexpr Type PK_CANCEL{"pk cancel"};
    static constexpr Type IS_PKING{"is pking"};

    /// The other player; 0 when the message names none.
    int oppoentid() const { return json::toInt(_data["oppoentid"]); }

    QJsonObject _data;
};
