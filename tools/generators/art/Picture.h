#pragma once

#include <QImage>
#include <QString>

#include <vector>

namespace zavvo {

/// One row of pictures.csv: a still picture of the library, drawn from an SVG file or from the emoji font.
struct Picture {
    QString id;
    QString type; ///< "shape", "image" or "background".
    QString category;
    QString name;
    QByteArray svg; ///< Empty for an emoji.
    QImage emoji;

    /// The picture on its whole canvas, at one pixel to the SVG unit.
    QImage Render() const;
};

/// Reads the table of the source folder and the drawings that it names.
std::vector<Picture> ReadPictures(const QString& sourceFolder, const QString& emojiFontFile);

} // namespace zavvo
