/*
 * Finds the beats of a voice by comparing the wave with itself a little later, then lays the same
 * beats out at new distances to change pitch and length. From a few starting points the marks are
 * followed backwards and forwards, and the longest chain wins. Retuning cuts a piece around a
 * mark, reaching to both neighbours, and overlaps the pieces at the spacing that the contour asks
 * for.
 */
#include "sound/Pitch.h"

#include <cmath>

namespace tools::audio {
namespace {

// In samples, 169 to 630: a high voice has short periods, so 260 Hz gives the lower bound.
constexpr int SHORTEST_PERIOD = RATE / 260;
constexpr int LONGEST_PERIOD = RATE / 70;

struct Match {
    int lag = 0;
    double likeness = 0; ///< 1 for the same wave.
};

/// Compares the waves within `reach` of two places.
double likeness(const Samples& sound, qsizetype a, qsizetype b, int reach)
{
    // A window that leaves the sound counts as unlike, which also ends the following of beats at
    // either edge.
    if (std::min(a, b) < reach || std::max(a, b) + reach >= std::ssize(sound))
        return 0;
    double product = 0;
    double energyA = 0;
    double energyB = 0;
    for (int i = -reach; i <= reach; ++i) {
        product += sound[a + i] * sound[b + i];
        energyA += sound[a + i] * sound[a + i];
        energyB += sound[b + i] * sound[b + i];
    }
    // Dividing by the energies makes loudness irrelevant: a wave and its half-as-loud copy give 1.
    // Silence and opposed waves have no positive product and give 0, without a division by 0.
    return product > 0 ? product / std::sqrt(energyA * energyB) : 0;
}

Match bestMatch(const Samples& sound, qsizetype at, int fromLag, int toLag, int reach)
{
    Match best;
    // For a negative period the bounds arrive swapped, -175 and -225, hence the min and max. If
    // nothing matches, the lag stays 0.
    for (int lag = std::min(fromLag, toLag); lag <= std::max(fromLag, toLag); ++lag) {
        if (const double found = likeness(sound, at, at + lag, reach); found > best.likeness)
            best = {lag, found};
    }
    return best;
}

int periodAt(const Samples& sound, qsizetype at)
{
    constexpr int REACH = LONGEST_PERIOD / 2;
    const Match best = bestMatch(sound, at, SHORTEST_PERIOD, LONGEST_PERIOD, REACH);
    // Two or three periods match about as well as one.
    for (const int beats : {4, 3, 2}) {
        // With a best lag of 600 and a true period of 200, a quarter is 150 and too short, but a
        // third is 200 and is searched from 190 to 210. The largest divisor comes first, so that
        // the shortest good period is found.
        const int lag = best.lag / beats;
        const Match shorter = bestMatch(sound, at, lag - lag / 20, lag + lag / 20, REACH);
        if (lag >= SHORTEST_PERIOD && shorter.likeness > 0.9 * best.likeness)
            return shorter.lag;
    }
    return best.lag;
}

/// Steps from beat to beat, backwards for a negative period, for as long as each is like the one before.
void followBeats(const Samples& sound, qsizetype at, int period, std::vector<size_t>& marks)
{
    constexpr double VOICED = 0.55;
    while (std::abs(period) >= SHORTEST_PERIOD && std::abs(period) <= LONGEST_PERIOD) {
        // An eighth to either side lets the period drift with the melody, from 200 to between 175
        // and 225, but not jump to double or half.
        const Match next = bestMatch(sound, at, period - period / 8, period + period / 8, std::abs(period) / 2);
        if (next.likeness < VOICED)
            return;
        period = next.lag;
        at += period;
        marks.push_back(at);
    }
}

std::vector<size_t> marksAround(const Samples& sound, qsizetype start)
{
    const int period = periodAt(sound, start);
    std::vector<size_t> marks = {size_t(start)};
    followBeats(sound, start, -period, marks);
    // The backward pass leaves the marks descending from the start, such as 500, 300, 100.
    // Reversed, they end at the start, and the forward pass can append 700.
    std::ranges::reverse(marks);
    followBeats(sound, start, period, marks);
    return marks;
}

double pitchAt(std::span<const double> contour, double progress)
{
    // The pitches are spread evenly over 0 to 1. For 120, 112, 113, 128, 148 a progress of 0.375
    // is place 1.5, which gives 112.5. The contour needs at least one pitch.
    const double place = progress * double(contour.size() - 1);
    const auto index = static_cast<size_t>(place);
    return std::lerp(contour[index], contour[std::min(index + 1, contour.size() - 1)], place - double(index));
}

Samples cut(const Samples& sound, size_t from, size_t to, size_t fadeIn, size_t fadeOut)
{
    Samples piece(sound.begin() + qsizetype(from), sound.begin() + qsizetype(to));
    fade(piece, double(fadeIn) / RATE, double(fadeOut) / RATE);
    return piece;
}

} // namespace

std::vector<size_t> pitchMarks(const Samples& syllable)
{
    // A start in a consonant or a creak leads nowhere, so several are tried.
    constexpr int SLICES = 6;
    const qsizetype slice = std::ssize(syllable) / SLICES;
    std::vector<size_t> longest;
    for (int i = 0; i < SLICES; ++i) {
        const auto from = syllable.begin() + i * slice;
        // Starting at the highest sample puts the marks near the crests of the wave. As
        // marksAround keeps its start, at least one mark is returned even where no voice is found.
        if (auto marks = marksAround(syllable, std::max_element(from, from + slice) - syllable.begin());
            marks.size() > longest.size())
            longest = std::move(marks);
    }
    return longest;
}

Samples retune(const Samples& syllable, std::span<const double> contour, double seconds)
{
    const std::vector<size_t> marks = pitchMarks(syllable);
    // A piece needs a mark on both sides of its beat. Callers get an empty sound otherwise.
    if (marks.size() < 3)
        return {};

    // The opening stays as spoken up to the second mark. It fades out over the first period, just
    // where the first moved beat fades in.
    Samples result = cut(syllable, 0, marks[1], 0, marks[1] - marks[0]);
    double time = 0;
    while (time < seconds) {
        const double progress = time / seconds;
        // Progress stays below 1, so the beat is at most the last but one and beat + 1 exists.
        // With 12 marks, halfway is 1 + 5 = 6. Beats are repeated or passed over as the new length
        // and pitch require.
        const size_t beat = 1 + static_cast<size_t>(progress * double(marks.size() - 2));
        const size_t before = marks[beat] - marks[beat - 1];
        const size_t after = marks[beat + 1] - marks[beat];
        const size_t at = marks[1] + samplesIn(time);
        // The piece begins one period before its beat. Near the start that could lie before sample
        // 0, and the unsigned difference would wrap around.
        if (at >= before)
            mix(result, cut(syllable, marks[beat - 1], marks[beat + 1], before, after), at - before);
        time += 1 / pitchAt(contour, progress);
    }
    return result;
}

} // namespace tools::audio
