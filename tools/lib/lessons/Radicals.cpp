/*
 * Answers which radical and structure a character has, from one table that is built at the first
 * question. The package's data fills the table, then the lines of the corrections file overwrite
 * or extend it.
 */
#include "lessons/Radicals.h"

#include "common/SourceLine.h"
#include "lessons/ScriptTables.h"
#include "sound/Pinyin.h"

namespace tools {
namespace {

using Compositions = QHash<QChar, Composition>;

/// The package lists, for each radical, its characters, each followed by the letter of its structure.
/// Those under "*" are their own radical.
Compositions packagedCompositions()
{
    const QList<QJsonObject> tables = scriptTables("radicals/cnchar.radical.min.js");
    const QJsonObject structures = tables.value(0);
    const QJsonObject families = tables.value(1);
    Compositions compositions;
    for (const QString& radical : families.keys()) {
        const QString family = families[radical].toString();
        // Advances by one and lets isHanzi pass over the structure letters. The first entry of a
        // character stays: keys come sorted, so "*" goes before a radical that is itself a hanzi.
        for (qsizetype i = 0; i + 1 < family.size(); ++i) {
            if (isHanzi(family[i]) && !compositions.contains(family[i]))
                compositions[family[i]] = {radical == "*" ? family[i] : radical,
                                           structures[family.mid(i + 1, 1)].toString()};
        }
    }
    return compositions;
}

Compositions correctedCompositions()
{
    Compositions compositions = packagedCompositions();
    for (const SourceLine& line : readLines("content/dictionary/radical-corrections.txt")) {
        const QStringList fields = line.words();
        if (fields.size() != 3)
            line.fail("expected: CHARACTERS RADICAL STRUCTURE");
        // One line serves every character of its first field, and "=" makes each of them its own
        // radical.
        for (const QChar hanzi : fields[0])
            compositions[hanzi] = {fields[1] == "=" ? hanzi : fields[1], fields[2]};
    }
    return compositions;
}

} // namespace

Composition compositionOf(QChar hanzi)
{
    // A local static is initialised once even when several threads ask at the same time, as the
    // parallel build of the stroke database does.
    static const Compositions COMPOSITIONS = correctedCompositions();
    if (!COMPOSITIONS.contains(hanzi))
        throw BuildError(QString("%1 has no radical: add it to content/dictionary/radical-corrections.txt").arg(hanzi));
    return COMPOSITIONS[hanzi];
}

} // namespace tools
