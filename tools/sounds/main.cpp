// drov-sounds    builds data/sound/ and the server's pinyin syllables from content/sounds/

#include "common/Cache.h"
#include "common/Parallel.h"
#include "common/Tool.h"
#include "music/Score.h"
#include "sound/Prompts.h"

using namespace tools;

namespace {

// One sound file still to be made. Building a list of jobs only reads the content; the audio is
// made when main() calls `make` from its parallel loop.
struct Job {
    QString path; ///< Below the output folder, without ".mp3".
    std::function<QByteArray()> make;
};

QString builtIn(const QString& name)
{
    return "data/sound/" + name;
}

Job speaking(const QString& path, const speech::Utterance& utterance)
{
    // Captured by value because the job runs after the caller's loop variable is gone.
    return {path, [utterance] { return speech::mp3(utterance); }};
}

Job speaking(const QString& path, const Syllable& syllable, const Origin& origin)
{
    // The copy also fixes the tone: pinyin() keeps changing one syllable while it adds jobs, and a
    // reference would see the later values.
    return {path, [syllable, origin] { return speech::mp3(syllable, origin); }};
}

QList<Job> scores(const QString& file)
{
    // Static because the jobs use it after this function has returned. Both calls of scores()
    // share it.
    static const Cache cache("music", {"tools/lib/music", "tools/lib/sound/Audio.cpp"});
    QList<Job> jobs;
    for (const music::Score& score : music::Score::parse(readLines(file))) {
        const auto render = [score] { return audio::toMp3(score.render()); };
        // Keyed by the score's own source text, so that editing one score leaves the entries of
        // the others valid.
        jobs << Job{builtIn(score.name),
                    [source = score.source.toUtf8(), render] { return cache.fetch({source}, render); }};
    }
    return jobs;
}

QList<Job> prompts()
{
    const auto prompts = speech::readPrompts("content/sounds/prompts.txt");
    QList<Job> jobs;
    for (const auto& [name, utterance] : prompts.asKeyValueRange())
        jobs << speaking(builtIn(name), utterance);
    return jobs;
}

QList<Job> strokeNames()
{
    QList<Job> jobs;
    for (const SourceLine& line : readLines("content/stroke-names.txt")) {
        // The first word names the file and the second is the text; whatever follows is joined
        // again with spaces into one string. A line "x A b c" gives data/sound/bh/x with "A" and
        // "b c".
        const QStringList words = line.words();
        jobs << speaking(builtIn("bh/" + words[0]), {words.value(1), words.mid(2).join(' '), {}, line.origin});
    }
    return jobs;
}

QList<Job> pinyin()
{
    // A line's first word is its kind. These two kinds give numbered files in data/sound/, one for
    // each word; other kinds give the server a file for each tone.
    const QHash<QString, QString> keyNames = {{"initials", "yinbiao/MC-PY-SM%1"}, {"finals", "yinbiao/MC-PY-YM%1"}};
    const QString served = "www/app/drov/upload/sound/py/";
    QHash<QString, int> keysSoFar;
    QList<Job> jobs;
    for (const SourceLine& line : readLines("content/sounds/pinyin.txt")) {
        QStringList words = line.words();
        const QString kind = words.takeFirst();
        for (const QString& word : words) {
            Syllable syllable = Syllable::read(word, line.origin);
            if (keyNames.contains(kind)) {
                // Numbers start at 01 and run on across lines of the same kind, so a file's name
                // depends on the word's position. Inserting a word renames all that follow it in
                // its kind.
                jobs << speaking(builtIn(keyNames[kind].arg(++keysSoFar[kind], 2, 10, QChar('0'))), syllable,
                                 line.origin);
                continue;
            }
            // The app asks for a neutral tone without a digit.
            for (syllable.tone = 1; syllable.tone <= Syllable::NEUTRAL; ++syllable.tone)
                jobs << speaking(served + syllable.numbered().remove('5'), syllable, line.origin);
        }
    }
    return jobs;
}

} // namespace

int main(int argc, char** argv)
{
    return runTool(argc, argv, [](const QStringList&) {
        const QList<Job> jobs = scores("content/sounds/music.txt") + scores("content/sounds/effects.txt") + prompts() +
                                strokeNames() + pinyin();
        // Jobs run side by side, so no two may share a path.
        parallelForEach(jobs, [](const Job& job) { writeFile(outputPath(job.path + ".mp3"), job.make()); });
    });
}
