/*
 * Turns file bytes into bottom-up RGBA pictures and back, and samples them. PNG and JPEG go
 * through `ReadPicture`, which checks signature and size before it lets a caller decode; SVG is
 * drawn onto a canvas after the same size check. `FromQt` and `ToQt` stand between Qt's row order
 * and the one used here, so the rest of the code need not care. Failures come out as empty
 * optionals.
 */
#include "platform/media/Image.h"

#include "platform/files/Files.h"
#include "platform/media/QtImage.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

namespace zavvo {
namespace {

// Takes doubles, so that the product cannot overflow and the fractional sizes of an SVG fit. 8192
// x 4096 just passes, while 16384 x 4096 fails on its area. The -1 x -1 of an unreadable header
// and NaN fail as well.
bool IsAllowedSize(double width, double height) {
    return width >= 1 && height >= 1 && width <= Image::MaxSide && height <= Image::MaxSide &&
           width * height <= Image::MaxPixels;
}

// Copies nothing, so `bytes` must outlive the array and whatever reads from it.
QByteArray Borrow(std::string_view bytes) {
    return QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

/// Hands `read` a reader of a PNG or JPEG picture of an allowed size; nothing else.
void ReadPicture(std::string_view bytes, const std::function<void(QImageReader&)>& read) {
    const bool isPng = bytes.starts_with("\x89PNG");
    if (!isPng && !bytes.starts_with("\xFF\xD8"))
        return;
    QByteArray data = Borrow(bytes);
    QBuffer buffer(&data);
    QImageReader reader(&buffer, isPng ? "png" : "jpeg");
    // With detection off, the reader keeps to the format named above rather than trying others on
    // the content.
    reader.setAutoDetectImageFormat(false);
    reader.setAutoTransform(true);
    // The size comes from the header, so an oversized picture is turned down before memory is
    // taken for its pixels.
    if (IsAllowedSize(reader.size().width(), reader.size().height()))
        read(reader);
}

/// The two pixels around a coordinate along one axis, and the share of the second.
struct Neighbours {
    // `size` must be at least 1. With 4 pixels, 0.375 lies at 1.5: pixels 1 and 2, half each. A
    // coordinate of 1 is held at 3, where both neighbours are pixel 3. NaN fails the comparison
    // and counts as 0.
    Neighbours(float coordinate, int size) {
        const float position = coordinate > 0 ? std::min(coordinate * size, size - 1.f) : 0;
        low = static_cast<int>(position);
        high = std::min(low + 1, size - 1);
        share = position - low;
    }

    int low, high;
    float share;
};

} // namespace

Image FromQt(const QImage& source) {
    // This format has the byte order of `Pixel` and colours not multiplied by alpha, so rows can
    // be copied as they are.
    const QImage rgba = source.convertToFormat(QImage::Format_RGBA8888);
    Image image(rgba.width(), rgba.height());
    for (int y = 0; y < image.height; ++y)
        std::copy_n(reinterpret_cast<const Pixel*>(rgba.constScanLine(image.height - 1 - y)), image.width,
                    &image.At(0, y));
    return image;
}

QImage ToQt(const Image& image) {
    QImage rgba(image.width, image.height, QImage::Format_RGBA8888);
    for (int y = 0; y < rgba.height(); ++y)
        std::memcpy(rgba.scanLine(image.height - 1 - y), &image.pixels[static_cast<std::size_t>(y) * image.width],
                    image.width * sizeof(Pixel));
    return rgba;
}

// Negative sides become 0. `this->` picks the corrected members over the parameters of the same
// name, and relies on `pixels` being declared after them.
Image::Image(int width, int height, Pixel fill)
    : width(std::max(width, 0)), height(std::max(height, 0)),
      pixels(static_cast<std::size_t>(this->width) * this->height, fill) {}

std::optional<std::pair<int, int>> Image::SizeOf(std::string_view bytes) {
    std::optional<std::pair<int, int>> size;
    // If `ReadPicture` turns the bytes down, the callback never runs and the result stays empty.
    ReadPicture(bytes, [&](QImageReader& reader) { size = std::pair(reader.size().width(), reader.size().height()); });
    return size;
}

std::optional<Image> Image::Decode(std::string_view bytes) {
    std::optional<Image> image;
    ReadPicture(bytes, [&](QImageReader& reader) {
        if (const QImage decoded = reader.read(); !decoded.isNull())
            image = FromQt(decoded);
    });
    return image;
}

std::optional<Image> Image::DecodeSvg(std::string_view bytes, float scale) {
    QSvgRenderer renderer(Borrow(bytes));
    // The limit applies to the scaled size, as that is what the canvas will take: 100 x 50 at
    // scale 2 is checked as 200 x 100.
    const QSizeF size = QSizeF(renderer.defaultSize()) * scale;
    if (!renderer.isValid() || !IsAllowedSize(size.width(), size.height()))
        return std::nullopt;
    QImage canvas(size.toSize(), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    renderer.render(&painter);
    // Painting has to end before the canvas is read.
    painter.end();
    return FromQt(canvas);
}

std::optional<Image> Image::Load(const std::filesystem::path& file) {
    const std::optional<std::string> bytes = Files::Read(file);
    if (!bytes)
        return std::nullopt;
    return file.extension() == ".svg" ? DecodeSvg(*bytes) : Decode(*bytes);
}

std::string Image::EncodePng() const {
    QBuffer buffer;
    ToQt(*this).save(&buffer, "png");
    return buffer.data().toStdString();
}

Pixel Image::SampleBilinear(float u, float v) const {
    if (IsEmpty())
        return {};
    const Neighbours x(u, width), y(v, height);
    // Mixes along x in the two rows, then between the rows. Values of 100 and 200 with a share of
    // 0.25 give 125. The result lies between its neighbours, so it fits 8 bits.
    const auto mix = [&](std::uint8_t Pixel::*channel) {
        const auto along = [&](int row) {
            const float left = At(x.low, row).*channel;
            return left + (At(x.high, row).*channel - left) * x.share;
        };
        const float below = along(y.low);
        return static_cast<std::uint8_t>(std::lrint(below + (along(y.high) - below) * y.share));
    };
    return {mix(&Pixel::r), mix(&Pixel::g), mix(&Pixel::b), mix(&Pixel::a)};
}

Image Image::Resampled(int newWidth, int newHeight) const {
    Image result(newWidth, newHeight);
    // Halving a width of 4 samples at 0 and 0.5, which are exactly pixels 0 and 2. With a side of
    // 0 or less there is nothing to fill.
    for (int y = 0; y < newHeight; ++y)
        for (int x = 0; x < newWidth; ++x)
            result.At(x, y) = SampleBilinear(static_cast<float>(x) / newWidth, static_cast<float>(y) / newHeight);
    return result;
}

} // namespace zavvo
