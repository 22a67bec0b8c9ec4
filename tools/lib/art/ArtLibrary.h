#pragma once

#include "art/Expression.h"
#include "platform/movie/MovieData.h"

namespace tools {

/// The sources in art/: constants, templates, and the movies and symbols made of them. See docs/art.md.
/// Everything throws BuildError.
class ArtLibrary {
public:
    /// Gives the MP3 that a <sound src="..."> names.
    using SoundSource = std::function<QByteArray(const QString& name)>;

    /// Reads all of art/.
    static ArtLibrary load();

    /// Adds the contents of one <art> document.
    void add(const Element& art);

    /// Where each movie and symbol goes, like "data/symbols/HomeBtn", sorted.
    QStringList outputs() const { return _outputs.keys(); }
    MovieData compile(const QString& output) const;

    /// Compiles a <movie> from elsewhere, which may use the library's templates and constants.
    MovieData compile(const Element& movie, const SoundSource& sounds = builtInSound) const;

    /// The templates that the art uses, within one another too, and the emoji that it shows, each once.
    QStringList partsOf(const Element& art) const;

    /// A sound of data/sound/, named like "effect/open".
    static QByteArray builtInSound(const QString& name);

private:
    struct Scope;

    void expandChildren(const Element& source, Scope scope, Element& into) const;
    void expand(const Element& source, Scope& scope, Element& into) const;
    void expandRepeat(const Element& repeat, const Element& source, Scope scope, Element& into) const;
    Element instantiate(const Element& use, const Element& source, const Scope& caller) const;

    Variables _constants;
    QHash<QString, Element> _templates;
    QMap<QString, Element> _outputs;
};

} // namespace tools
