#pragma once

#include <QByteArray>

/// What each fuzzer does with its input. The regression tests replay the inputs that once went wrong.
namespace fuzz {

/// Decodes a movie and, when it is valid, builds and paints each of its first frames.
void movie(const QByteArray& bytes);
/// Reads cards, items and blobs of a pack, at numbers taken from the input's first bytes.
void pack(const QByteArray& bytes);
/// Unpacks a course package into a scratch folder.
void coursePackage(const QByteArray& bytes);
/// Feeds the match stream in pieces whose lengths come from the input's first bytes.
void matchStream(const QByteArray& bytes);

} // namespace fuzz
