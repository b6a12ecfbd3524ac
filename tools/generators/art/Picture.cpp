/*
 * Loads the still pictures named by the table pictures.csv and draws them. An emoji is drawn at
 * once while the table is read, whereas an SVG is kept as text and rendered on each call, so that
 * a sticker can change the text of its own copy before rendering.
 */
#include "Picture.h"

#include "Files.h"
#include "Images.h"

#include <QFontDatabase>
#include <QMap>
#include <QPainter>
#include <QSvgRenderer>

namespace zavvo {
namespace {

/// The height of the font's bitmaps; at any other size they would be resampled.
constexpr int EmojiPixelSize = 128;

QFont LoadEmojiFont(const QString& file) {
    // A font that fails to load has no families, so the one check below covers both steps.
    const QStringList families = QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(file));
    if (families.isEmpty())
        Fail("cannot read the font " + file);
    QFont font(families);
    font.setPixelSize(EmojiPixelSize);
    // A character that the font lacks must not be taken silently from another font.
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

QImage RenderEmoji(const QFont& font, const QString& character) {
    // The canvas is larger than the 128 pixel glyphs, to leave room around them.
    QImage image = BlankImage({160, 160});
    QPainter painter(&image);
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::AlignCenter, character);
    return image;
}

} // namespace

QImage Picture::Render() const {
    if (svg.isEmpty())
        return emoji;
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        Fail(id + " is not a valid SVG drawing");
    QImage image = BlankImage(renderer.defaultSize());
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

std::vector<Picture> ReadPictures(const QString& sourceFolder, const QString& emojiFontFile) {
    const QFont font = LoadEmojiFont(emojiFontFile);
    // Maps each type to its source folder, and serves as the list of accepted types.
    const QMap<QString, QString> folders{{"shape", "shapes"}, {"image", "sprites"}, {"background", "backgrounds"}};

    std::vector<Picture> pictures;
    for (const QString& line : QString(ReadFile(sourceFolder + "/pictures.csv")).split('\n', Qt::SkipEmptyParts)) {
        if (line.startsWith('#'))
            continue;
        // Cells have no quoting, so a name cannot hold a comma. The row "cat,image,animals,Cat"
        // loads sprites/cat.svg; a fifth cell would be drawn as an emoji instead.
        const QStringList cells = line.split(',');
        if (cells.size() < 4 || cells.size() > 5 || !folders.contains(cells[1]))
            Fail("pictures.csv has a malformed row: " + line);
        Picture picture{.id = cells[0], .type = cells[1], .category = cells[2], .name = cells[3]};
        if (cells.size() == 5)
            picture.emoji = RenderEmoji(font, cells[4]);
        else
            picture.svg = ReadFile(QString("%1/%2/%3.svg").arg(sourceFolder, folders[picture.type], picture.id));
        pictures.push_back(std::move(picture));
    }
    return pictures;
}

} // namespace zavvo
