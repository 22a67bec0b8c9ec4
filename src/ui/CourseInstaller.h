#pragma once

#include "entity/Rows.h"
#include "platform/display/Node.h"

/// Brings a course onto the device while a scene shows the waiting dialog.
/// `done` hears, once the dialog has gone, whether the files are there; a failure has shown its toast by then.
/// The course's data is not loaded by this.
class CourseInstaller {
public:
    CourseInstaller() = delete;

    enum class Need {
        Nothing,
        Download,    ///< Its files are missing.
        Update,      ///< The catalogue offers it at another address.
        Unavailable, ///< Its files are missing and the catalogue does not offer it, so a download will fail.
    };
    static Need needOf(const CourseRow& course);

    /// Deletes whatever the device has of the current course, announces an update, and downloads it anew.
    static void renew(Node& scene, const CourseRow& course, const Callback<bool>& done);
    /// For a course whose files are missing.
    static void download(Node& scene, const CourseRow& course, const Callback<bool>& done);
};
