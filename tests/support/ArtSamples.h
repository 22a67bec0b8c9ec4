#pragma once

#include "art/ArtLibrary.h"
#include "platform/movie/Clip.h"

/// A movie from a few lines of art source: `attributes` and `body` are those of its <movie>.
inline MovieData compileSample(const QByteArray& attributes, const QByteArray& body)
{
    return tools::ArtLibrary().compile(
        tools::Element::parse("<movie " + attributes + '>' + body + "</movie>", "sample"));
}

/// The same, by way of its file form.
inline Ref<Clip> sampleClip(const QByteArray& attributes, const QByteArray& body)
{
    return Movie::fromBytes(compileSample(attributes, body).encode())->createRoot();
}
