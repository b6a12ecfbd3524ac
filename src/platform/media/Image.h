#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zavvo {

/// The colours are not multiplied by alpha.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

/// A picture in memory, in 8-bit RGBA. The first row is the bottom one.
struct Image {
    /// No larger picture is decoded, whatever its file claims.
    static constexpr int MaxSide = 16384;
    static constexpr std::int64_t MaxPixels = 8192 * 4096;

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Image() = default;
    Image(int width, int height, Pixel fill = {});

    /// PNG or JPEG, turned upright. Nothing for other, damaged or oversized data. Safe for strangers' files.
    static std::optional<Image> Decode(std::string_view bytes);
    /// The width and height of what `Decode` would give, before it is turned upright, read from the header alone.
    static std::optional<std::pair<int, int>> SizeOf(std::string_view bytes);
    /// Draws an SVG picture at `scale` times its own size. An SVG can name other files, so not for strangers' ones.
    static std::optional<Image> DecodeSvg(std::string_view bytes, float scale = 1);
    /// A file that ships or that the user picked: SVG if it is named so, else PNG or JPEG.
    static std::optional<Image> Load(const std::filesystem::path& file);

    std::string EncodePng() const;

    bool IsEmpty() const { return pixels.empty(); }
    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Pixel At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    /// (0, 0) is the centre of the bottom left pixel, (x / width, y / height) that of pixel (x, y); clamps at the
    /// edges.
    Pixel SampleBilinear(float u, float v) const;
    /// Pixel (x, y) of the result is the sample at (x / newWidth, y / newHeight).
    Image Resampled(int newWidth, int newHeight) const;

    bool operator==(const Image&) const = default;
};

} // namespace zavvo
