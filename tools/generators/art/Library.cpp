/*
 * Builds the art library from its sources. Still pictures are read, rendered, cropped and written
 * one by one; then the stickers, which reuse those pictures, are rendered and encoded as GIFs.
 * Each written asset returns a record for the manifest, which is saved at the end, so a run that
 * fails on the way does not write a manifest that lists absent files. Ids become file names and
 * must therefore differ across pictures and stickers alike.
 */
#include "Library.h"

#include "Files.h"
#include "GifEncoder.h"
#include "Images.h"
#include "Sticker.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace zavvo {
namespace {

constexpr int PreviewSide = 170;
/// Anything fainter is stray anti-aliasing, not part of the outline.
constexpr int FaintestVisibleAlpha = 8;

/// Shapes are white, so their preview needs a line to show on a light card.
QImage ShapePreview(const QImage& shape) {
    // The outline adds 3 pixels on each side, so the shape is first fitted into 164 to end up
    // within 170.
    constexpr int LineWidth = 3;
    return Outlined(FitWithin(shape, PreviewSide - 2 * LineWidth), QColor(0x5B4BE8), LineWidth);
}

/// Writes an asset's file and preview, and completes its record in the manifest with their paths.
QJsonObject WriteAsset(const QString& folder, QJsonObject record, const QString& extension, const QByteArray& bytes,
                       const QImage& preview) {
    const QString id = record["id"].toString();
    const QString file = "files/" + id + extension;
    const QString previewFile = "previews/" + id + ".png";
    // Files are written below the folder, but the record keeps paths relative to it, so the
    // library can be moved as a whole.
    WriteFile(folder + '/' + file, bytes);
    WriteFile(folder + '/' + previewFile, EncodePng(preview));
    record["file"] = file;
    record["preview"] = previewFile;
    return record;
}

QJsonObject AssetRecord(const QString& id, const QString& name, const QString& type, const QString& category) {
    return {{"id", id}, {"name", name}, {"asset_type", type}, {"categories", QJsonArray{category}}};
}

QJsonObject WritePicture(const QString& folder, const Picture& picture) {
    const QImage canvas = picture.Render();
    const QRect bounds = VisibleBounds(canvas, FaintestVisibleAlpha);
    if (bounds.isEmpty())
        Fail(picture.id + " is blank");
    // From here on the empty canvas around the drawing is gone; the shipped file and the preview
    // both start from this crop.
    const QImage image = canvas.copy(bounds);
    // Backgrounds are stored without an alpha channel. The others keep theirs and get colour under
    // their clear edges.
    const QImage shipped =
        picture.type == "background" ? image.convertToFormat(QImage::Format_RGB32) : WithEdgeColorsExtended(image);
    return WriteAsset(folder, AssetRecord(picture.id, picture.name, picture.type, picture.category), ".png",
                      EncodePng(shipped),
                      picture.type == "shape" ? ShapePreview(image) : FitWithin(image, PreviewSide));
}

} // namespace

void BuildLibrary(const QString& sourceFolder, const QString& emojiFontFile, const QString& outputFolder) {
    const std::vector<Picture> pictures = ReadPictures(sourceFolder, emojiFontFile);
    QJsonArray assets;
    for (const Picture& picture : pictures)
        assets.append(WritePicture(outputFolder, picture));

    QJsonArray stickers;
    // Stickers refer to pictures by id, so the pictures must have been read before.
    for (const Sticker& sticker : ReadStickers(sourceFolder, pictures)) {
        const std::vector<QImage> frames = sticker.Render();
        const QByteArray gif = EncodeGif(frames, Sticker::FrameCentiseconds);
        assets.append(WriteAsset(outputFolder, AssetRecord(sticker.id, sticker.title, "gif", "Stickers"), ".gif", gif,
                                 FitWithin(frames.front(), PreviewSide)));

        // The same GIF is stored twice: under files/ as an asset of type "gif", and under
        // stickers/ for the list that also carries tags and size. The first frame's size holds for
        // all, since Render crops them alike.
        const QString file = "stickers/" + sticker.id + ".gif";
        WriteFile(outputFolder + '/' + file, gif);
        stickers.append(QJsonObject{{"id", sticker.id},
                                    {"title", sticker.title},
                                    {"tags", QJsonArray::fromStringList(sticker.tags)},
                                    {"file", file},
                                    {"width", frames.front().width()},
                                    {"height", frames.front().height()}});
    }

    const QJsonObject manifest{{"assets", assets}, {"stickers", stickers}};
    WriteFile(outputFolder + "/art.json", QJsonDocument(manifest).toJson());
}

} // namespace zavvo
