/*
 * Reads the attributes that place an element in its clip and turns them into poses, keys and frame
 * spans. The resting pose is the base on which keysOf() lays its changes over time, while
 * compose() folds the pose of an inner thing into that of its surroundings. Bad input is reported
 * through the element's own fail().
 */
#include "art/Placement.h"

#include <QHash>

namespace tools {
namespace {

using Ease = MovieData::Ease;

void applyKeyWord(const Element& element, const QString& word, MovieData::Key& key)
{
    static const QHash<QString, Ease> EASES{
        {"hold", Ease::Hold},    {"linear", Ease::Linear}, {"in", Ease::In},         {"out", Ease::Out},
        {"smooth", Ease::InOut}, {"back", Ease::Back},     {"bounce", Ease::Bounce}, {"elastic", Ease::Elastic},
    };
    // A multi-hash, because "scale=2" has to set both scaleX and scaleY. An easing word finds
    // nothing here, so the loop below leaves the pose alone.
    static const QMultiHash<QString, double Pose::*> PROPERTIES{
        {"x", &Pose::x},          {"y", &Pose::y},          {"sx", &Pose::scaleX},    {"sy", &Pose::scaleY},
        {"scale", &Pose::scaleX}, {"scale", &Pose::scaleY}, {"rot", &Pose::rotation}, {"alpha", &Pose::alpha},
    };
    const QString name = word.section('=', 0, 0);
    if (EASES.contains(word))
        key.ease = EASES[word];
    else if (!PROPERTIES.contains(name))
        element.fail(QString("'%1' is neither an easing nor a property").arg(word));
    for (const auto property : PROPERTIES.values(name))
        key.pose.*property = element.toNumber(word.section('=', 1));
}

QPointF pairOf(const Element& element, const QString& attribute, const QString& fallback)
{
    const QStringList parts = words(element.value(attribute, fallback));
    if (parts.isEmpty() || parts.size() > 2)
        element.fail(attribute + " wants one or two numbers");
    // With one number, first and last are the same part: "2" gives (2, 2).
    return {element.toNumber(parts.first()), element.toNumber(parts.last())};
}

} // namespace

bool isPlacement(const QString& attribute)
{
    static const QStringList NAMES{"name", "at",   "scale", "rotate", "alpha", "on",
                                   "keys", "loop", "once",  "mask",   "button"};
    return NAMES.contains(attribute);
}

Pose poseOf(const Element& element)
{
    const QPointF at = pairOf(element, "at", "0");
    const QPointF scale = pairOf(element, "scale", "1");
    return {at.x(), at.y(), scale.x(), scale.y(), element.number("rotate"), element.number("alpha", 1)};
}

Pose compose(const Pose& inner, const Pose& outer)
{
    // Outer scale and rotation also shift where the inner origin lands, so adding the positions
    // would not do.
    const QPointF position = outer.transform().map(QPointF(inner.x, inner.y));
    return {position.x(),
            position.y(),
            inner.scaleX * outer.scaleX,
            inner.scaleY * outer.scaleY,
            inner.rotation + outer.rotation,
            inner.alpha * outer.alpha};
}

QList<MovieData::Key> keysOf(const Element& element, const Pose& rest)
{
    QList<MovieData::Key> keys;
    // Lives outside the loop so that properties carry over: with "1 x=10; 5 y=3" the key at frame
    // 5 still has x=10. Starting at frame 0 makes 1 the lowest frame accepted.
    MovieData::Key relative{.frame = 0};
    for (const QString& text : element.value("keys").split(';')) {
        const QStringList parts = words(text);
        if (parts.isEmpty())
            continue;
        const int frame = qRound(element.toNumber(parts.first()));
        // Compares with the previous frame and stores the new one in one step; equal frames fail
        // too.
        if (frame <= std::exchange(relative.frame, frame))
            element.fail("keys must go up from frame 1");
        // Unlike the pose, the ease starts afresh with each key.
        relative.ease = Ease::Linear;
        for (const QString& word : parts.mid(1))
            applyKeyWord(element, word, relative);

        const Pose& change = relative.pose;
        keys.append({frame,
                     relative.ease,
                     {rest.x + change.x, rest.y + change.y, rest.scaleX * change.scaleX, rest.scaleY * change.scaleY,
                      rest.rotation + change.rotation, rest.alpha * change.alpha}});
    }
    if (keys.isEmpty())
        keys.append({.pose = rest});
    return keys;
}

Span spanOf(const Element& element, Span outer)
{
    if (!element.has("on"))
        return outer;
    const QStringList ends = element.value("on").split('-');
    // Within 1-20, "5" means frame 5 alone, since its only part is both ends; "5-" runs to 20, and
    // "5-30" is cut to 5-20.
    const Span span{std::max(outer.first, qRound(element.toNumber(ends.first()))),
                    ends.last().isEmpty() ? outer.last : std::min(outer.last, qRound(element.toNumber(ends.last())))};
    if (span.first > span.last)
        element.fail(QString("it would never show: only frames %1-%2 exist here").arg(outer.first).arg(outer.last));
    return span;
}

} // namespace tools
