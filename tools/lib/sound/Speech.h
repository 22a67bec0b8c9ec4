#pragma once

#include "sound/Pinyin.h"

/// Speech joined from recorded syllables. The same words give the same bytes; any thread may call.
namespace tools::speech {

enum class Voice {
    Teacher, ///< A man, for everything that teaches.
    Guide,   ///< The tiger cub, higher and quicker, for prompts and cheers.
};

struct Utterance {
    /// Chinese characters, with punctuation for the pauses; a space divides words without a pause.
    QString text;
    /// A syllable for each character in its dictionary tone, "nǐ hǎo": tones that change in speech are changed here.
    QString pinyin;
    Voice voice = Voice::Teacher;
    Origin origin;
};

/// One syllable by itself, in the teacher's voice.
Utterance utteranceOf(const Syllable& syllable, const Origin& origin = {});

bool canSpeak(const Syllable& syllable);

/// The syllables with the tones that they take in speech.
QList<Syllable> pronounce(const Utterance& utterance);

/// These throw BuildError, naming the origin, when the pinyin does not fit the text or cannot be spoken.
/// The MP3s are cached between builds.
QByteArray mp3(const Utterance& utterance);
QByteArray mp3(const Syllable& syllable, const Origin& origin = {});
/// The second of the MP3 at which each syllable begins.
QList<double> onsets(const Utterance& utterance);

} // namespace tools::speech
