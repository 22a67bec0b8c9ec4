#pragma once

#include "platform/display/Node.h"
#include "platform/text/TextFormat.h"

#include <QByteArray>
#include <QList>
#include <QMap>

#include <optional>

/// A movie file in memory; docs/movies.md describes the format. Frames count from 1, table indexes from 0.
struct MovieData {
    /// How a key is approached from the one before it.
    enum class Ease { Hold, Linear, In, Out, InOut, Back, Bounce, Elastic };
    enum class Kind { Drawing, Text, Clip };

    struct Key {
        int frame = 1;
        Ease ease = Ease::Hold;
        Pose pose;
    };

    /// One child of a clip, present from frame `first` to `last`.
    struct Layer {
        Kind kind = Kind::Drawing;
        int index = 0; ///< Into the table of its kind. A clip can hold only clips that come before it.
        QString name;
        int first = 1;
        int last = 1;
        int mask = -1; ///< The layer of the same clip that masks this one.
        QList<Key> keys;

        bool isPresentAt(int frame) const { return frame >= first && frame <= last; }
        Pose poseAt(int frame) const;
    };

    /// A sound that starts on a frame and lasts for `frames`.
    struct Cue {
        int frame = 1;
        int sound = 0;
        int frames = 1;
    };

    struct Timeline {
        int frames = 1;
        bool isButton = false;
        bool isSynced = false; ///< It has no playhead of its own but shows its parent's frame.
        QMap<QString, int> labels;
        QList<int> stops;
        QList<Cue> cues;
        QList<Layer> layers; ///< Bottom first.
    };

    struct Text {
        QString text;
        TextFormat format;
        TextBox box;
    };

    int width = 1280;
    int height = 720;
    int frameRate = 30;
    QList<QByteArray> drawings; ///< SVG
    QList<Text> texts;
    QList<QByteArray> sounds; ///< MP3
    QList<Timeline> clips;    ///< The last is the root.

    /// Whether every reference is in range and playing it takes bounded time and memory.
    bool isValid() const;

    QByteArray encode() const;
    /// Nothing unless `bytes` is a whole, valid movie.
    static std::optional<MovieData> decode(const QByteArray& bytes);
};
