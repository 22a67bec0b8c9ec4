#pragma once

#include "platform/movie/Clip.h"

/// The intro animation of the day's first start. Sends "complete" once: at its end, when it is skipped,
/// or when it cannot be loaded.
class GuideVideo : public Node {
public:
    GuideVideo();

    void pause();
    void replay();
    void unload();

private:
    void start(const Ref<Clip>& movie);
    void complete();

    Ref<Clip> _movie;
};
