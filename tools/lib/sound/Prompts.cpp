/*
 * Builds a table of spoken lines, keyed by name, from text with four fields to a line. The first
 * faulty line ends the reading with a BuildError.
 */
#include "sound/Prompts.h"

#include "common/SourceLine.h"
#include "common/Tool.h"

namespace tools::speech {

QMap<QString, Utterance> parsePrompts(const QString& text, const QString& file)
{
    const QMap<QString, Voice> voices = {{"teacher", Voice::Teacher}, {"guide", Voice::Guide}};
    QMap<QString, Utterance> prompts;
    for (const SourceLine& line : linesOf(text, file)) {
        const QStringList fields = line.fields(4);
        // Assigning below would silently replace an earlier line of the same name.
        if (prompts.contains(fields[0]))
            throw BuildError(line.origin, "the name is taken");
        if (!voices.contains(fields[1]))
            throw BuildError(line.origin, "unknown voice " + fields[1]);
        prompts[fields[0]] = {fields[2], fields[3], voices[fields[1]], line.origin};
    }
    return prompts;
}

QMap<QString, Utterance> readPrompts(const QString& file)
{
    // The path is resolved for reading, while the name as given goes along for the parsing.
    return parsePrompts(QString::fromUtf8(readFile(sourcePath(file))), file);
}

} // namespace tools::speech
