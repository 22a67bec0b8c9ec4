/*
 * Expands the XML sources of art/ into plain element trees and has buildMovie turn these into
 * movies. add() sorts top-level elements into tables; compile() evaluates one root and fills in
 * its children through expandChildren() and expand(), which call each other down the tree. A Scope
 * carries the variables, the depth and the current template use along. Templates are looked up
 * only during expansion, so sources may be added in any order, but all of them before compiling.
 */
#include "art/ArtLibrary.h"

#include "art/MovieBuilder.h"
#include "common/Tool.h"

namespace tools {
namespace {

// Counts levels of children, through templates as well, so that a template that uses itself
// without end becomes a BuildError instead of exhausting the stack.
constexpr int MAX_NESTING = 40;

// On a template these describe the timeline of the instance; they are not parameters.
const QStringList TIMELINE_ATTRIBUTES{"frames", "labels", "stops"};

/// The element's own tag, attributes and text, with their expressions worked out.
Element evaluated(const Element& source, const Variables& variables)
{
    // The children are left out on purpose: the caller expands them, since they may need another
    // scope.
    Element element{.tag = source.tag, .text = substitute(source.text, variables, source), .origin = source.origin};
    for (const auto& [name, value] : source.attributes.asKeyValueRange())
        element.attributes[name] = substitute(value, variables, source);
    return element;
}

} // namespace

struct ArtLibrary::Scope {
    Variables variables;
    /// Within a template: the element that used it, whose children fill the <slot>, and that element's scope.
    const Element* use = nullptr;
    // Both pointers are borrowed from the calls in progress, so a scope must not outlive the call
    // that made it.
    const Scope* caller = nullptr;
    int depth = 0;
    /// Where the templates that are used are noted, when someone asks.
    QStringList* uses = nullptr;
};

ArtLibrary ArtLibrary::load()
{
    ArtLibrary library;
    for (const QString& path : findFiles(sourcePath("art"), "*.xml"))
        library.add(Element::parse(readFile(path), path));
    return library;
}

void ArtLibrary::add(const Element& art)
{
    // Names are unique within one table and across all files. A constant and a template may share
    // a name.
    const auto define = [](auto& table, const QString& name, const Element& element, const auto& value) {
        if (name.isEmpty() || table.contains(name))
            element.fail(QString("the name '%1' is missing or taken").arg(name));
        table.insert(name, value);
    };
    for (const Element& element : art.children) {
        if (element.tag == "let") {
            // Constants are stored as written. Unlike a let inside a movie, their values do not
            // pass through substitute().
            for (const auto& [name, value] : element.attributes.asKeyValueRange())
                define(_constants, name, element, value);
        } else if (element.tag == "define") {
            define(_templates, element.value("id"), element, element);
        } else if (element.tag == "symbol") {
            define(_outputs, "data/symbols/" + element.value("id"), element, element);
        } else if (element.tag == "movie") {
            define(_outputs, element.value("path"), element, element);
        } else {
            element.fail("expected let, define, symbol or movie");
        }
    }
}

MovieData ArtLibrary::compile(const QString& output) const
{
    if (!_outputs.contains(output))
        throw BuildError("art/ has no " + output);
    return compile(*_outputs.find(output));
}

MovieData ArtLibrary::compile(const Element& movie, const SoundSource& sounds) const
{
    Element root = evaluated(movie, _constants);
    // The scope starts with a copy of the constants, so a let inside the movie cannot change the
    // library.
    expandChildren(movie, {_constants}, root);
    return buildMovie(root, sounds);
}

QStringList ArtLibrary::partsOf(const Element& art) const
{
    QStringList parts;
    Element root;
    // The art is expanded only for its traces: instantiate() notes template names in `parts`, and
    // the emoji are read from the result, where their names are worked out and elements with a
    // false "if" are gone.
    Scope scope{.variables = _constants, .uses = &parts};
    expand(art, scope, root);
    const std::function<void(const Element&)> noteEmoji = [&](const Element& element) {
        if (element.tag == "emoji")
            parts << element.value("icon");
        for (const Element& child : element.children)
            noteEmoji(child);
    };
    noteEmoji(root);
    parts.removeDuplicates();
    return parts;
}

QByteArray ArtLibrary::builtInSound(const QString& name)
{
    return readFile(outputPath("data/sound/" + name + ".mp3"));
}

// The scope is taken by value, so the children share one copy: a let holds for later siblings and
// what lies in them, and ends with the parent.
void ArtLibrary::expandChildren(const Element& source, Scope scope, Element& into) const
{
    if (++scope.depth > MAX_NESTING)
        source.fail("nested too deeply; does a template use itself?");
    for (const Element& child : source.children)
        expand(child, scope, into);
}

void ArtLibrary::expand(const Element& source, Scope& scope, Element& into) const
{
    if (source.has("if")) {
        // The condition is worked out before the other attributes, so it can guard expressions
        // that would fail without it.
        const QString condition = substitute(source.value("if"), scope.variables, source);
        if (condition.isEmpty() || condition == "0")
            return;
    }
    Element element = evaluated(source, scope.variables);
    element.attributes.remove("if");

    if (element.tag == "let") {
        // All attributes were evaluated before the first is stored, so with a="2" and b="{a}" in
        // one let, b gets the earlier a.
        for (const auto& [name, value] : element.attributes.asKeyValueRange())
            scope.variables[name] = value;
    } else if (element.tag == "repeat") {
        expandRepeat(element, source, scope, into);
    } else if (element.tag == "slot") {
        // The filling is expanded in the scope of the template's user, so it sees that scope's
        // variables and not the template's parameters. Outside a template a slot yields nothing.
        if (scope.use)
            expandChildren(*scope.use, *scope.caller, into);
    } else if (element.tag[0].isUpper()) {
        into.children.push_back(instantiate(element, source, scope));
    } else {
        // The children come from `source`, as the evaluated copy has none.
        expandChildren(source, scope, element);
        into.children.push_back(std::move(element));
    }
}

void ArtLibrary::expandRepeat(const Element& repeat, const Element& source, Scope scope, Element& into) const
{
    const QStringList items = words(repeat.value("in"));
    // With "in", the items decide the number of passes and "count" is ignored: "red blue" runs
    // with i=1, item=red and then i=2, item=blue. With "count" alone the item is empty.
    const int count = repeat.has("in") ? static_cast<int>(items.size()) : qRound(repeat.number("count"));
    for (int i = 1; i <= count; ++i) {
        scope.variables[repeat.value("index", "i")] = QString::number(i);
        scope.variables[repeat.value("as", "item")] = items.value(i - 1);
        expandChildren(source, scope, into);
    }
}

Element ArtLibrary::instantiate(const Element& use, const Element& source, const Scope& caller) const
{
    const auto definition = _templates.find(use.tag);
    if (definition == _templates.end())
        use.fail("there is no such template");

    Element instance{.tag = "g", .origin = use.origin};
    // A template sees the constants and its own parameters, but none of its user's variables. The
    // depth goes on from the caller, so the nesting limit holds across templates.
    Scope scope{_constants, &source, &caller, caller.depth, caller.uses};
    if (caller.uses)
        *caller.uses << use.tag;
    const auto isOfInstance = [](const QString& name) {
        return TIMELINE_ATTRIBUTES.contains(name) || isPlacement(name);
    };
    // The attributes of a definition declare its parameters and their defaults. A default may use
    // constants but no other parameter.
    for (const auto& [name, value] : definition->attributes.asKeyValueRange()) {
        if (!isOfInstance(name) && name != "id")
            scope.variables[name] = use.has(name) ? use.value(name) : substitute(value, _constants, *definition);
    }
    // This needs a second pass: placement and timeline may refer to parameters, which must all be
    // set first.
    for (const auto& [name, value] : definition->attributes.asKeyValueRange()) {
        if (isOfInstance(name))
            instance.attributes[name] = substitute(value, scope.variables, *definition);
    }
    // What the use says about placement and timeline replaces the definition's values. Other names
    // must be declared by the definition, which catches misspelt parameters.
    for (const auto& [name, value] : use.attributes.asKeyValueRange()) {
        if (isOfInstance(name))
            instance.attributes[name] = value;
        else if (!definition->has(name))
            use.fail(QString("it has no parameter '%1'").arg(name));
    }
    // With frames the instance has its own playhead; without, it runs on the timeline around it.
    if (instance.has("frames"))
        instance.tag = "clip";
    expandChildren(*definition, scope, instance);
    return instance;
}

} // namespace tools
