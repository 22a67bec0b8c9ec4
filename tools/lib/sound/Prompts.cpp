#include "sound/Prompts.h"

#include "common/SourceLine.h"

namespace tools::speech {

QMap<QString, Utterance> readPrompts(const QString& file)
{
    const QMap<QString, Voice> voices = {{"teacher", Voice::Teacher}, {"guide", Voice::Guide}};
    QMap<QString, Utterance> prompts;
    for (const SourceLine& line : readLines(file)) {
        const QStringList fields = line.fields(4);
        if (prompts.contains(fields[0]))
            throw BuildError(line.origin, "the name is taken");
        if (!voices.contains(fields[1]))
            throw BuildError(line.origin, "unknown voice " + fields[1]);
        prompts[fields[0]] = {fields[2], fields[3], voices[fields[1]], line.origin};
    }
    return prompts;
}

} // namespace tools::speech
