/*
 * Replaces the {expressions} in art sources by their values. substitute() finds the braces and
 * gives each content to an Evaluator, whose methods call one another from the loosest operator to
 * the tightest: choice, comparison, sum, product, atom. They all consume the front of the shared
 * _rest and compute while they parse, so no tree is built. Values travel as text, and faults are
 * thrown through the element `where`.
 */
#include "art/Expression.h"

#include <QColor>
#include <QtMath>

#include <cmath>

namespace tools {
namespace {

QString fromNumber(double value)
{
    // Three decimals hide binary noise, so 0.1 + 0.2 gives "0.3". Each operator's result is
    // rounded, not just the last: 1 / 3 * 3 gives 0.999. Adding 0.0 turns a negative zero into
    // "0"; as "-0" it would count as true.
    return QString::number(std::round(value * 1000) / 1000 + 0.0, 'g', 10);
}

bool isTrue(const QString& value)
{
    // The test is on the text, so a literal "0.0" is true, while a computed zero is always "0".
    return !value.isEmpty() && value != "0";
}

QString mix(const QColor& from, const QColor& to, double share)
{
    // A share of 0 gives `from`, 1 gives `to`.
    const auto blend = [share](int a, int b) { return qRound(std::lerp(a, b, share)); };
    return QColor(blend(from.red(), to.red()), blend(from.green(), to.green()), blend(from.blue(), to.blue())).name();
}

/// Recursive descent. Every value is a text, read as a number where an operator needs one.
class Evaluator {
public:
    // The source is a view and the others are references, so all three must outlive the evaluator.
    Evaluator(QStringView source, const Variables& variables, const Element& where)
        : _rest(source), _variables(variables), _where(where)
    {}

    QString evaluate()
    {
        QString value = choice();
        // Anything left over is a fault, so "2 3" fails instead of yielding 2.
        if (!_rest.trimmed().isEmpty())
            _where.fail(QString("cannot make sense of '%1'").arg(_rest));
        return value;
    }

private:
    bool take(QStringView token)
    {
        // Blanks are dropped even when the token is not there. atom() relies on this, because
        // takeWhile() does not skip any itself; that in turn keeps the blanks inside quotes.
        _rest = _rest.trimmed();
        const bool found = _rest.startsWith(token);
        if (found)
            _rest = _rest.sliced(token.size());
        return found;
    }

    void expect(QStringView token)
    {
        if (!take(token))
            _where.fail(QString("expected '%1' before '%2'").arg(token, _rest));
    }

    QString takeWhile(const std::function<bool(QChar)>& test)
    {
        const auto length = std::ranges::find_if_not(_rest, test) - _rest.begin();
        return std::exchange(_rest, _rest.sliced(length)).first(length).toString();
    }

    double number(const QString& value) const { return _where.toNumber(value); }

    QString choice()
    {
        QString condition = comparison();
        if (!take(u"?"))
            return condition;
        // Both branches are evaluated, since parsing and computing are one step. A fault in the
        // branch not chosen is therefore reported too.
        const QString yes = choice();
        expect(u":");
        const QString no = choice();
        return isTrue(condition) ? yes : no;
    }

    QString comparison()
    {
        QString left = sum();
        // Equality compares texts, so colours and words work, but the literals 1.0 and 1 differ.
        // The order signs below compare numbers. There is no chaining: the rest of 1 < 2 < 3 is
        // refused by evaluate().
        if (take(u"=="))
            return fromNumber(left == sum());
        if (take(u"!="))
            return fromNumber(left != sum());
        if (take(u"<"))
            return fromNumber(number(left) < number(sum()));
        if (take(u">"))
            return fromNumber(number(left) > number(sum()));
        return left;
    }

    QString sum()
    {
        // Looping instead of recursing groups from the left: 10 - 4 - 3 is 3, not 9.
        for (QString value = product();;) {
            if (take(u"+"))
                value = fromNumber(number(value) + number(product()));
            else if (take(u"-"))
                value = fromNumber(number(value) - number(product()));
            else
                return value;
        }
    }

    QString product()
    {
        for (QString value = atom();;) {
            if (take(u"*"))
                value = fromNumber(number(value) * number(atom()));
            else if (take(u"/"))
                value = fromNumber(number(value) / number(atom()));
            else if (take(u"%"))
                value = fromNumber(std::fmod(number(value), number(atom())));
            else
                return value;
        }
    }

    QString atom()
    {
        if (take(u"-"))
            return fromNumber(-number(atom()));
        if (take(u"!"))
            return fromNumber(!isTrue(atom()));
        if (take(u"(")) {
            QString value = choice();
            expect(u")");
            return value;
        }
        if (take(u"'")) {
            QString value = takeWhile([](QChar c) { return c != '\''; });
            expect(u"'");
            return value;
        }
        QString word = takeWhile([](QChar c) { return c.isLetterOrNumber() || c == '.' || c == '_' || c == '#'; });
        // Numbers and colours such as 12, .5 or #42210B stand for themselves, as written and
        // without quotes.
        if (!word.isEmpty() && (word[0].isDigit() || word[0] == '.' || word[0] == '#'))
            return word;
        // A bracket that opens an atom was handled above, so one found here follows a name and
        // makes it a call.
        if (take(u"("))
            return call(word, arguments());
        if (!_variables.contains(word))
            _where.fail(QString("'%1' is not defined").arg(word));
        return _variables[word];
    }

    QStringList arguments()
    {
        QStringList values{choice()};
        while (take(u","))
            values << choice();
        expect(u")");
        return values;
    }

    QString call(const QString& name, const QStringList& values) const
    {
        // A missing argument reads as an empty text, which number() refuses, so too few arguments
        // end in a BuildError.
        const auto at = [&](int index) { return number(values.value(index)); };
        if (name == "sin")
            return fromNumber(std::sin(qDegreesToRadians(at(0))));
        if (name == "cos")
            return fromNumber(std::cos(qDegreesToRadians(at(0))));
        if (name == "floor")
            return fromNumber(std::floor(at(0)));
        if (name == "abs")
            return fromNumber(std::abs(at(0)));
        if (name == "min")
            return fromNumber(std::min(at(0), at(1)));
        if (name == "max")
            return fromNumber(std::max(at(0), at(1)));
        // The position counts from one and wraps round: pick(5, 'a', 'b', 'c') takes 4 % 3 = 1 and
        // gives 'b'. A position below 1 falls through to the failure at the end.
        if (name == "pick" && values.size() > 1 && at(0) >= 1)
            return values[1 + static_cast<qsizetype>(at(0) - 1) % (values.size() - 1)];
        if (name == "mix")
            return mix(QColor(values[0]), QColor(values.value(1)), at(2));
        if (name == "lip")
            return lipOf(values[0]);
        _where.fail(QString("cannot call '%1' like that").arg(name));
    }

    /// The palette pairs each colour "name" with a "nameLip"; any other colour is darkened.
    QString lipOf(const QString& colour) const
    {
        // Only the value arrives here, not the name it came from, so the name is searched for by
        // the exact text of the colour.
        for (const QString& name : _variables.keys(colour)) {
            if (_variables.contains(name + "Lip"))
                return _variables[name + "Lip"];
        }
        // A quarter of the way to dark brown: the red of white goes from 255 to 208.
        return mix(QColor(colour), QColor(0x42, 0x21, 0x0B), 0.25);
    }

    QStringView _rest;
    const Variables& _variables;
    const Element& _where;
};

} // namespace

QString substitute(const QString& text, const Variables& variables, const Element& where)
{
    QString result;
    qsizetype done = 0;
    // Each expression ends at the first closing brace, so it cannot hold one, not even in quotes.
    // Results are not scanned again: "a{1+1}b" becomes "a2b", and a brace within a value stays.
    for (auto open = text.indexOf('{'); open >= 0; open = text.indexOf('{', done)) {
        const auto close = text.indexOf('}', open);
        if (close < 0)
            where.fail("a { is never closed");
        result += text.mid(done, open - done);
        result += Evaluator(QStringView(text).sliced(open + 1, close - open - 1), variables, where).evaluate();
        done = close + 1;
    }
    return result + text.mid(done);
}

} // namespace tools
