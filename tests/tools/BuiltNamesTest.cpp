#include "app/finder/SyllableChoice.h"
#include "common/Tool.h"
#include "platform/movie/Movie.h"
#include "support/Printers.h"
#include "utils/store/SqliteUtil.h"

#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>

#include <ranges>

#include <gtest/gtest.h>

using namespace tools;

// The code names built files, symbols, sounds, children and labels as text. These tests read those names out
// of src/ and look each one up in build/bin/data, so that a renamed layer or a lost sound fails here instead
// of ending the app, or falling silent, on a screen that nobody opened.

namespace {

/// One use of a name: where it stands, and the name.
struct Use {
    QString where;
    QString name;
};

/// A source file, with its comments taken out.
struct Source {
    QString path;
    QString text;

    QString placeOf(qsizetype offset) const
    {
        return QString("%1:%2").arg(path).arg(text.left(offset).count('\n') + 1);
    }
};

QString withoutComments(QString text)
{
    static const QRegularExpression lineComment(R"((^|\s)//[^\n]*)");
    static const QRegularExpression blockComment(R"(/\*.*?\*/)", QRegularExpression::DotMatchesEverythingOption);
    text.replace(blockComment, " ");
    return text.replace(lineComment, "\\1");
}

const std::vector<Source>& sources()
{
    static const std::vector<Source> all = [] {
        std::vector<Source> found;
        const QDir root(sourcePath("src"));
        QDirIterator it(root.path(), {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            found.push_back({root.relativeFilePath(path), withoutComments(QString::fromUtf8(readFile(path)))});
        }
        std::ranges::sort(found, {}, &Source::path);
        return found;
    }();
    return all;
}

QStringList literalsIn(const QString& code)
{
    static const QRegularExpression literal(R"re("((?:[^"\\\n]|\\.)*)")re");
    QStringList found;
    for (const auto& match : literal.globalMatch(code))
        found << match.captured(1);
    return found;
}

/// The literals with which a constant or table of that name is initialised in the file or its header.
QStringList initialiserOf(const Source& source, const QString& name)
{
    QString text = source.text;
    if (source.path.endsWith(".cpp")) {
        const QString header = sourcePath("src/" + source.path.chopped(4) + ".h");
        if (QFile::exists(header))
            text += withoutComments(QString::fromUtf8(readFile(header)));
    }
    // Only a constant or table that begins with a text: "NAME = "a"", "NAME{"a", "b"}", "NAME = {QLatin1String("a")}".
    const QRegularExpression declaration("\\b" + name + R"re(\s*(?:\[\]\s*)?(?:=\s*)?\{?\s*(?:\w+\()?(".*?);)re",
                                         QRegularExpression::DotMatchesEverythingOption);
    const auto match = declaration.match(text);
    return match.hasMatch() ? literalsIn(match.captured(1)) : QStringList{};
}

/// Calls `visit(i, c)` for each character of `text` from `from` on that stands outside a string literal,
/// until it returns true.
template <class Visit>
void scanCode(const QString& text, qsizetype from, Visit visit)
{
    bool inString = false;
    for (qsizetype i = from; i < text.size(); ++i) {
        const QChar c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (visit(i, c)) {
            return;
        }
    }
}

/// The text between the parentheses of the call that opens at `open`.
QString argumentsAt(const QString& text, qsizetype open)
{
    int depth = 0;
    std::optional<QString> arguments;
    scanCode(text, open, [&](qsizetype i, QChar c) {
        if (c == '(' || c == '{')
            ++depth;
        else if ((c == ')' || c == '}') && --depth == 0)
            arguments = text.mid(open + 1, i - open - 1);
        return arguments.has_value();
    });
    return arguments.value_or(QString());
}

/// The argument at that position, from 0, in the text between a call's parentheses.
QString argumentAt(const QString& arguments, int position)
{
    int depth = 0;
    qsizetype start = 0;
    std::optional<QString> found;
    scanCode(arguments, 0, [&](qsizetype i, QChar c) {
        if (c == '(' || c == '{' || c == '[') {
            ++depth;
        } else if (c == ')' || c == '}' || c == ']') {
            --depth;
        } else if (c == ',' && depth == 0) {
            if (position-- == 0)
                found = arguments.mid(start, i - start);
            start = i + 1;
        }
        return found.has_value();
    });
    if (!found && position == 0)
        found = arguments.mid(start);
    return found.value_or(QString());
}

/// The names given to any of these functions as the argument at `position`: the literals in it, or else those of
/// the constant or table that it names. A name put together at run time, like "003-" + n, is left out.
/// The source of a class: its .cpp, whose header is read with it, or the header alone.
Source classSource(const QString& name)
{
    const auto of = [&](const QString& ending) {
        return std::ranges::find_if(sources(), [&](const Source& source) { return source.path.endsWith(ending); });
    };
    auto found = of('/' + name + ".cpp");
    if (found == sources().end())
        found = of('/' + name + ".h");
    return found == sources().end() ? Source{} : *found;
}

std::vector<Use> namesGivenTo(const QStringList& functions, int position = 0)
{
    // A constant, or an element of a table: NAME, NAME[i], NAME.at(i); or a class's constant, Class::NAME.
    static const QRegularExpression constant(R"re(^([A-Za-z_]\w*)\s*(?:\[.*\]|\.at\(.*\))?$)re");
    static const QRegularExpression member(R"re(^([A-Z]\w*)::([A-Z_][A-Z0-9_]*)$)re");
    const QRegularExpression call(R"(\b()" + functions.join('|') + R"()\s*(<[^>()]*>)?\s*(?:[A-Z_]+\s*)?[({])");
    std::vector<Use> uses;
    for (const Source& source : sources()) {
        for (const auto& match : call.globalMatch(source.text)) {
            const QString argument = argumentAt(argumentsAt(source.text, match.capturedEnd() - 1), position).trimmed();
            if (argument.isEmpty() || argument.contains('+') || argument.contains("arg(") || argument.contains('%'))
                continue;
            QStringList names = literalsIn(argument);
            if (const auto name = constant.match(argument); names.isEmpty() && name.hasMatch())
                names = initialiserOf(source, name.captured(1));
            if (const auto name = member.match(argument); names.isEmpty() && name.hasMatch())
                names = initialiserOf(classSource(name.captured(1)), name.captured(2));
            for (const QString& name : names | std::views::filter([](const QString& n) { return !n.contains('%'); }))
                uses.push_back({source.placeOf(match.capturedStart()), name});
        }
    }
    return uses;
}

/// Every movie of the built data, by its path below the install folder.
const QMap<QString, Ref<Movie>>& builtMovies()
{
    static const QMap<QString, Ref<Movie>> all = [] {
        QMap<QString, Ref<Movie>> found;
        for (const QString folder : {"data/swf_ui", "data/symbols"}) {
            for (const QString& name : QDir(outputPath(folder)).entryList(QDir::Files))
                found[folder + '/' + name] = Movie::fromFile(outputPath(folder + '/' + name));
        }
        return found;
    }();
    return all;
}

/// Whether "a/b" names, in some clip of some built movie, a child a that has a child b.
bool isChildOfSomeClip(const QString& path)
{
    const QStringList steps = path.split('/');
    for (const Ref<Movie>& movie : builtMovies()) {
        if (!movie)
            continue;
        const auto& clips = movie->data().clips;
        const auto reaches = [&](const auto& self, const MovieData::Timeline& clip, qsizetype step) -> bool {
            for (const MovieData::Layer& layer : clip.layers) {
                if (layer.name != steps[step])
                    continue;
                if (step + 1 == steps.size())
                    return true;
                if (layer.kind == MovieData::Kind::Clip && self(self, clips[layer.index], step + 1))
                    return true;
            }
            return false;
        };
        for (const MovieData::Timeline& clip : clips) {
            if (reaches(reaches, clip, 0))
                return true;
        }
    }
    return false;
}

bool isLabelOfSomeClip(const QString& label)
{
    for (const Ref<Movie>& movie : builtMovies()) {
        for (const MovieData::Timeline& clip : movie ? movie->data().clips : QList<MovieData::Timeline>{}) {
            if (clip.labels.contains(label))
                return true;
        }
    }
    return false;
}

/// The uses whose name fails the test, one a line.
std::string missing(const std::vector<Use>& uses, const std::function<bool(const QString&)>& exists)
{
    QString list;
    for (const Use& use : uses) {
        if (!exists(use.name))
            list += QString("  %1: \"%2\"\n").arg(use.where, use.name);
    }
    return list.toStdString();
}

bool isBuilt(const QString& path)
{
    return QFile::exists(outputPath(path));
}

} // namespace

TEST(BuiltNames, TheCodeFindsEveryFileSymbolAndMovieThatItNames)
{
    ASSERT_FALSE(sources().empty());
    ASSERT_FALSE(builtMovies().isEmpty());
    for (const auto& [path, movie] : builtMovies().asKeyValueRange())
        EXPECT_TRUE(movie) << path.toStdString() << " is no valid movie";

    std::vector<Use> files;
    static const QRegularExpression dataPath(R"re("(data/[^"%]*[^/"])")re");
    for (const Source& source : sources()) {
        for (const auto& match : dataPath.globalMatch(source.text))
            files.push_back({source.placeOf(match.capturedStart()), match.captured(1)});
    }
    EXPECT_GT(files.size(), 20U);
    EXPECT_EQ(missing(files, isBuilt), "") << "files that the code names are not in the built data";

    // makeSymbol(), and the helpers that hand their first or second argument on to it.
    auto symbols = namesGivenTo({"makeSymbol", "AccountDlg", "FinderKey", "addAtTop", "addSymbolButton",
                                 "makeCornerButton", "showStatus", "playGuide", "playAnimation", "ArrivalGuide"});
    std::ranges::move(namesGivenTo({"addArrow", "addSymbol"}, 1), std::back_inserter(symbols));
    EXPECT_GT(symbols.size(), 60U);
    EXPECT_EQ(missing(symbols, [](const QString& name) { return isBuilt("data/symbols/" + name); }), "")
        << "symbols that the code makes are not in data/symbols";

    const auto movies = namesGivenTo({"loadSwf", "Movie::load", "Movie::fromFile"});
    EXPECT_EQ(missing(movies, isBuilt), "") << "movies that the code loads are not in the built data";
}

TEST(BuiltNames, EverySoundThatTheCodeNamesIsBuilt)
{
    const auto sound = [](const QString& folder) {
        return [folder](const QString& name) {
            const QString file = folder.isEmpty() ? name : folder + '/' + name;
            return isBuilt("data/sound/" + (name.endsWith(".mp3") ? file : file + ".mp3"));
        };
    };
    // The tone channel is also reached through the games' hints and the hint box, which take the tone later.
    auto tones = namesGivenTo({"playTone", "playToneRand", "speakThen"});
    std::ranges::move(namesGivenTo({"showHint", "armHint"}, 1), std::back_inserter(tones));
    std::ranges::move(namesGivenTo({"addTishi"}, 2), std::back_inserter(tones));
    for (const auto& [uses, folder] :
         {std::pair(tones, "tone"), {namesGivenTo({"playEffect"}), "effect"}, {namesGivenTo({"palyHDSound"}), "hd"}}) {
        EXPECT_FALSE(uses.empty()) << folder;
        EXPECT_EQ(missing(uses, sound(folder)), "") << "sounds that the code plays are not in data/sound/" << folder;
    }

    // The finder's keys speak names that it puts together from their places in its tables.
    std::vector<Use> counted;
    for (int i = 1; i <= SyllableChoice::INITIALS.size(); ++i)
        counted.push_back({"an initial", QString("yinbiao/MC-PY-SM%1").arg(i, 2, 10, QChar('0'))});
    for (int i = 1; i <= SyllableChoice::FINALS.size(); ++i)
        counted.push_back({"a final", QString("yinbiao/MC-PY-YM%1").arg(i, 2, 10, QChar('0'))});
    EXPECT_EQ(missing(counted, sound("")), "");

    // The stroke-order page names each stroke by its letter in the characters' table.
    SqliteUtil strokes;
    ASSERT_TRUE(strokes.open(outputPath("data/strokes.db"), SqliteUtil::Mode::ReadOnly));
    std::vector<Use> strokeNames;
    for (const auto& row : strokes.queryColumn("hanzi, bs_char", "jichu")) {
        for (const QChar letter : row["bs_char"].toString())
            strokeNames.push_back({"the strokes of " + row["hanzi"].toString(), QString("bh/") + letter});
    }
    EXPECT_GT(strokeNames.size(), 100U);
    EXPECT_EQ(missing(strokeNames, sound("")), "");
}

TEST(BuiltNames, EveryChildAndLabelThatTheCodeLooksUpIsInSomeMovie)
{
    // Node's lookups, and the account dialogs' fields and buttons.
    const auto children = namesGivenTo({"child", "findChild", "childAt", "addField", "addButton"});
    EXPECT_GT(children.size(), 100U);
    const auto named = namesGivenTo({"setName"});
    const auto isKnown = [&named](const QString& path) {
        const bool isNamedByCode = std::ranges::any_of(named, [&](const Use& use) { return use.name == path; });
        return isNamedByCode || isChildOfSomeClip(path);
    };
    EXPECT_EQ(missing(children, isKnown), "") << "children that the code looks up are in no built movie";

    // The forgiving lookups take the parent first and the name second.
    std::vector<Use> forgiven;
    static const QRegularExpression lookup(
        R"re(\b(getMovieClip|getTextField|setMovieClipFrame|setTextFieldText)\s*\([^,()]*(?:\([^()]*\))?[^,()]*,\s*"([^"]+)")re");
    for (const Source& source : sources()) {
        for (const auto& match : lookup.globalMatch(source.text))
            forgiven.push_back({source.placeOf(match.capturedStart()), match.captured(2)});
    }
    EXPECT_EQ(missing(forgiven, isChildOfSomeClip), "") << "children that the code looks up are in no built movie";

    const auto labels = namesGivenTo({"frameOf", "playFrom", "stopAt", "isAt"});
    EXPECT_EQ(missing(labels, isLabelOfSomeClip), "") << "labels that the code goes to are in no built movie";
}
