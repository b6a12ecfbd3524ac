#pragma once

#include "Picture.h"

#include <QStringList>
#include <QTransform>

namespace zavvo {

/// A repeating movement of a whole picture or of one SVG group. Lengths are the picture's pixels, y pointing down.
struct Move {
    QString part; ///< The id of a group that has no transform of its own; empty for the whole picture.
    QPointF pivot;
    QPointF sway;      ///< Farthest shift to either side.
    QPointF stretch;   ///< Greatest change of scale: 0.1 swings between 0.9 and 1.1.
    double hop = 0;    ///< Height of a bounce.
    double rock = 0;   ///< Farthest turn to either side, in degrees.
    double spin = 0;   ///< Degrees turned in each beat. The drawing must look the same after it.
    bool flip = false; ///< Turns about the upright axis, like a coin.
    int beats = 1;     ///< Repeats in one loop.
    double phase = 0;  ///< Head start, in beats.

    /// The pose at a time between 0 and 1.
    QTransform At(double time) const;
};

/// One recipe of stickers.json: a picture and the moves that bring it to life.
struct Sticker {
    static constexpr int FrameCentiseconds = 4;

    QString id;
    QString title;
    QStringList tags;
    Picture picture;
    int frameCount = 0;
    std::vector<Move> moves;

    /// One loop, cropped to what the frames cover together.
    std::vector<QImage> Render() const;
};

std::vector<Sticker> ReadStickers(const QString& sourceFolder, const std::vector<Picture>& pictures);

} // namespace zavvo
