#pragma once

#include "sound/Speech.h"

#include <QMap>

namespace tools::video {

/// The words that all videos share, from content/video-script.txt. Everything throws BuildError.
class Script {
public:
    static constexpr auto FILE = "content/video-script.txt";

    Script();

    /// A line with its gaps filled.
    speech::Utterance line(const QString& name, const QList<speech::Utterance>& gaps = {}) const;
    /// 1 to 99 in words.
    speech::Utterance number(int value) const;

private:
    QMap<QString, speech::Utterance> _lines;
};

} // namespace tools::video
