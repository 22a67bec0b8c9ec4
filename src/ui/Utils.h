#pragma once

#include "platform/core/Chance.h"
#include "platform/movie/Clip.h"

class TishiBox;

/// What the study pages and the games share.
class Utils {
public:
    Utils() = delete;

    /// Shows the hint `str` over `mc` until the next release, and speaks the tone `sound` again and again.
    /// Either may be empty. Does nothing while a hint box shows. The hint ends with `mc`.
    static void addTishi(Node& mc, const QString& str, const QString& sound = {});
    /// Also silences the tone channel, whatever it plays.
    static void removeTishi();
    /// The hint box now shown, or null.
    static Ref<TishiBox> tishi();

    /// Reveals the page `mc`, which must be on the UI root, through the opening transition.
    static void playZhuang(Node& mc, const Callback<>& playCompleteFunc = {});

    /// Calls `callback` once for each shake of the device, until it is switched off.
    static void effectShark(bool onoff = true, const Callback<>& callback = {});

    /// Plays `mc` from frame 2 and reports its last frame.
    static void playMovieClip(Clip& mc, const Callback<>& playCompleteFunc = {});
    /// Shows `mc` in `parent` until it has played to its end.
    static void playOnce(Node& parent, const Ref<Clip>& mc, QPointF position);

    template <class List>
    static List randomOrder(List arr)
    {
        for (int i = static_cast<int>(arr.size()) - 1; i > 0; --i)
            std::iter_swap(arr.begin() + i, arr.begin() + chance::below(i + 1));
        return arr;
    }
};
