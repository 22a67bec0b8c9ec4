#pragma once

#include <QImage>

/// Widens an antialiased shape by a number of pixels, as a round pen of twice that width drawn along its edge
/// would, and keeps the widened edge antialiased. Glyphs get their outlines and their bold this way: stroking
/// their curves costs many times more than filling them.
namespace halo {

/// `coverage` is an 8-bit alpha image of the shape; the result is one of the widened shape, of the same size.
QImage widened(const QImage& coverage, double radius);

} // namespace halo
