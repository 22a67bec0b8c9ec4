#pragma once

#include "platform/core/Events.h"

#include <any>

/// The app's own event. It does not bubble: only listeners on the object that dispatches it hear it.
struct CustomEvent : Event {
    using Type = EventType<CustomEvent>;

    /// On the application root: release everything and quit.
    static constexpr Type EXIT_APP{"ExitApp"};

    /// On a scene, when it is shown and when it ends; the latter carries its result.
    static constexpr Type ENTER_SCENE{"EnterScene"};
    static constexpr Type EXIT_SCENE{"ExitScene"};
    /// On a pop-up of the main menu, when its movie has loaded and right after it has ended.
    static constexpr Type ENTER_3_SCENE{"Enter3Scene"};
    static constexpr Type EXIT_3_SCENE{"Exit3Scene"};

    /// On the sign-in dialog: start with a new account.
    static constexpr Type SIGNONE{"signOne"};
    /// On the main scene.
    static constexpr Type UPDATE_USER_HEAD{"UpdateUserHead"};
    static constexpr Type LOGOUT_USER{"LogoutUser"};

    /// On a seek bar as it is pressed, moved and released; the last two carry its position.
    static constexpr Type UPDATE_PROGRESS_START{"update_progress_start"};
    static constexpr Type UPDATE_PROGRESS{"update_progress"};
    static constexpr Type UPDATE_PROGRESS_END{"update_progress_end"};
    static constexpr Type LUJINGMODE_SET{"lujingmode_set"};

    /// On the views of a match.
    static constexpr Type CARD_FLIPCOMPLETE{"card_flipcomplete"};
    static constexpr Type GAME_HZ_FIND_COMPLETE{"game_hz_find_complete"};
    static constexpr Type GAME_TEST_COMPLETE{"game_test_complete"};
    static constexpr Type GAME_WRITE_ONECE{"game_write_onece"};
    static constexpr Type GAME_WRITE_COMPLETE{"game_write_complete"};
    static constexpr Type UPDATE_GMAE_TIMES{"update_gmae_times"};

    /// The payload, or `fallback` when there is none of exactly that type.
    template <class T>
    T info(T fallback = {}) const
    {
        const T* value = std::any_cast<T>(&_info);
        return value ? *value : fallback;
    }

    std::any _info;
};

/// Plain events of players and animations: it ran to its end; it was left before that.
inline constexpr EventType<> COMPLETE_EVENT{"complete"};
inline constexpr EventType<> CLOSE_EVENT{"close"};
