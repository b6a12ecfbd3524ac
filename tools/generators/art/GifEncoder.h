#pragma once

#include <QImage>

#include <vector>

namespace zavvo {

/// A GIF pixel is either clear or opaque: from this alpha on it is opaque.
constexpr int GifOpaqueAlpha = 128;

/// Encodes frames of one size as an endlessly looping GIF with one shared palette.
QByteArray EncodeGif(const std::vector<QImage>& frames, int frameCentiseconds);

} // namespace zavvo
