#pragma once

#include <QImage>

namespace zavvo {

/// A transparent image in the format that QPainter draws on best.
QImage BlankImage(QSize size);

/// The smallest rectangle that holds every pixel with at least that alpha; empty when there is none.
QRect VisibleBounds(const QImage& image, int minimumAlpha);

/// Shrinks the image until it fits a square. Never enlarges.
QImage FitWithin(const QImage& image, int side);

/// The image, larger by `width` on every side, with a line of that width around its silhouette.
QImage Outlined(const QImage& image, QColor color, int width);

/// Gives clear pixels the colour of a visible neighbour, so that texture filtering leaves no dark fringe.
QImage WithEdgeColorsExtended(const QImage& image);

} // namespace zavvo
