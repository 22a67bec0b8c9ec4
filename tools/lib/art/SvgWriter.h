#pragma once

#include "art/Element.h"

#include <QTransform>

namespace tools {

/// Whether the element is a shape, an emoji, or a group of nothing but still, nameless ones.
bool isDrawing(const Element& element);

/// The SVG elements of a drawing, leaving out the outermost element's own placement.
QString toSvg(const Element& drawing);

/// `svg` moved by `transform`.
QString transformed(const QString& svg, const QTransform& transform);

/// A whole document, with the gradients that its elements use.
QByteArray svgDocument(const QString& svg);

} // namespace tools
