#pragma once

#include "platform/core/Callback.h"

/// Downloads a course of the catalogue and unpacks it into its folder, one course at a time.
class CourseUnPackUtil {
public:
    CourseUnPackUtil() = delete;

    /// All are called from the event loop. Exactly one of the last two ends it.
    struct Listeners {
        Callback<int> downloadProgressListener; ///< In percent.
        Callback<> downloadOkListener;          ///< Downloaded; unpacking begins.
        Callback<> downloadCompleteListener;
        Callback<> downloadErrorListener;
    };

    /// False, and no listener is called, when the course is present already or the catalogue has no address for it.
    /// A download still under way is dropped, and its listeners hear no more.
    static bool downloadCourse(int courseId, const Listeners& listeners);
};
