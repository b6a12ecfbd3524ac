/*
 * Holds the pixel work that the other parts of the generator share: blank canvases, cropping
 * bounds, shrinking, outlines and colour under clear pixels. The functions return new images or
 * rectangles and leave their input as it was.
 */
#include "Images.h"

#include <QLineF>
#include <QPainter>

#include <span>

namespace zavvo {
namespace {

// Works only for formats with 32 bits to a pixel, and the span is valid only as long as the
// image's pixels are.
std::span<const QRgb> Row(const QImage& image, int y) {
    return {reinterpret_cast<const QRgb*>(image.constScanLine(y)), static_cast<std::size_t>(image.width())};
}

/// The colour of the most opaque pixel next to (x, y), with no alpha.
QRgb NeighbourColor(const QImage& image, int x, int y) {
    QRgb best = 0;
    for (int row = std::max(y - 1, 0); row <= std::min(y + 1, image.height() - 1); ++row) {
        const auto pixels = Row(image, row);
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, image.width() - 1); ++column)
            if (qAlpha(pixels[column]) > qAlpha(best))
                best = pixels[column];
    }
    return best & RGB_MASK;
}

} // namespace

QImage BlankImage(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QRect VisibleBounds(const QImage& image, int minimumAlpha) {
    const auto visible = [&](QRgb pixel) { return qAlpha(pixel) >= minimumAlpha; };
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        const auto row = Row(image, y);
        const auto first = std::find_if(row.begin(), row.end(), visible);
        if (first == row.end())
            continue;
        // The base of a reverse iterator lies one past the pixel found. With columns 3 and 7 as
        // the outermost visible ones, first is 3, end is 8 and the width 5.
        const auto end = std::find_if(row.rbegin(), row.rend(), visible).base();
        bounds |= QRect(static_cast<int>(first - row.begin()), y, static_cast<int>(end - first), 1);
    }
    return bounds;
}

QImage FitWithin(const QImage& image, int side) {
    if (image.width() <= side && image.height() <= side)
        return image;
    return image.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QImage Outlined(const QImage& image, QColor color, int width) {
    QImage result = BlankImage(image.size() + 2 * QSize(width, width));
    const QPointF origin(width, width);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Twelve copies, shifted by the line width in all directions, build a silhouette that is wider
    // on every side.
    for (int degrees = 0; degrees < 360; degrees += 30)
        painter.drawImage(origin + QLineF::fromPolar(width, degrees).p2(), image);
    // SourceIn keeps the alpha drawn so far and replaces its colour. The picture itself must come
    // afterwards, or it would be painted over too.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(result.rect(), color);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(origin, image);
    return result;
}

QImage WithEdgeColorsExtended(const QImage& image) {
    // Premultiplied pixels lose their colour at alpha 0, so the work needs straight alpha. Only
    // clear pixels that touch a visible one gain a colour; they stay clear.
    const QImage straight = image.convertToFormat(QImage::Format_ARGB32);
    QImage result = straight.copy();
    for (int y = 0; y < result.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x)
            if (qAlpha(row[x]) == 0)
                row[x] = NeighbourColor(straight, x, y);
    }
    return result;
}

} // namespace zavvo
