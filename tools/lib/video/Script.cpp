/*
 * Looks up shared lines by name, fills their gaps with other utterances, and spells out numbers
 * from one of those lines.
 */
#include "video/Script.h"

#include "sound/Prompts.h"

namespace tools::video {

Script::Script() : _lines(speech::readPrompts(FILE)) {}

speech::Utterance Script::line(const QString& name, const QList<speech::Utterance>& gaps) const
{
    if (!_lines.contains(name))
        throw BuildError(QString("%1 has no line \"%2\"").arg(FILE, name));
    speech::Utterance words = _lines[name];
    for (const speech::Utterance& gap : gaps) {
        words.text = words.text.arg(gap.text);
        words.pinyin = words.pinyin.arg(gap.pinyin);
    }
    return words;
}

speech::Utterance Script::number(int value) const
{
    // The line holds the words for 1 to 10 by position, without spaces in its text. 25 takes the
    // 2nd, 10th and 5th; 10 takes the 10th alone.
    const speech::Utterance digits = line("digits");
    speech::Utterance words{.origin = digits.origin};
    const auto add = [&](int digit) {
        words.text += digits.text[digit - 1];
        words.pinyin += digits.pinyin.section(' ', digit - 1, digit - 1) + ' ';
    };
    if (value >= 20)
        add(value / 10);
    if (value >= 10)
        add(10);
    if (value % 10 != 0)
        add(value % 10);
    return words;
}

} // namespace tools::video
