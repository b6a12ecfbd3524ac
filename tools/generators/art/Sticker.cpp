/*
 * Animates pictures by the recipes in stickers.json. For each frame, the moves are evaluated at
 * that moment and joined into one transform per part; transforms of parts are written into a copy
 * of the SVG text, while the one for the whole picture is applied when the result is painted on a
 * larger canvas. When all frames exist, they are cropped together.
 */
#include "Sticker.h"

#include "Files.h"
#include "GifEncoder.h"
#include "Images.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QPainter>

#include <cmath>
#include <numbers>

namespace zavvo {
namespace {

/// Room around the canvas for the whole picture to move in.
constexpr int Margin = 50;

QPointF ReadPoint(const QJsonValue& pair) {
    return {pair[0].toDouble(), pair[1].toDouble()};
}

Move ReadMove(const QJsonObject& json) {
    // Absent keys read as zero, false or empty, which means no movement; an absent part means the
    // whole picture. Only beats defaults to 1.
    return {.part = json["part"].toString(),
            .pivot = ReadPoint(json["pivot"]),
            .sway = ReadPoint(json["sway"]),
            .stretch = ReadPoint(json["stretch"]),
            .hop = json["hop"].toDouble(),
            .rock = json["rock"].toDouble(),
            .spin = json["spin"].toDouble(),
            .flip = json["flip"].toBool(),
            .beats = json["beats"].toInt(1),
            .phase = json["phase"].toDouble()};
}

void PosePart(Picture& picture, const QString& part, const QTransform& pose) {
    // The id is searched as text, so the SVG must write it in double quotes. An emoji has no SVG
    // text, so a move of a part fails here.
    const QByteArray id = "id=\"" + part.toUtf8() + '"';
    if (!picture.svg.contains(id))
        Fail(picture.id + " has no part named " + part);
    const QString attribute = QString::asprintf(" transform=\"matrix(%f %f %f %f %f %f)\"", pose.m11(), pose.m12(),
                                                pose.m21(), pose.m22(), pose.dx(), pose.dy());
    picture.svg.replace(id, id + attribute.toUtf8());
}

QImage RenderFrame(Picture picture, const std::vector<Move>& moves, double time) {
    QMap<QString, QTransform> poses;
    // Several moves of one part are combined, and the one listed first is applied first.
    for (const Move& move : moves)
        poses[move.part] *= move.At(time);
    // Takes the whole picture's pose out of the map, so that the loop below sees named parts only.
    // Without such a move it is the identity.
    const QTransform wholePose = poses.take({});
    for (const auto& [part, pose] : poses.asKeyValueRange())
        PosePart(picture, part, pose);

    const QImage posed = picture.Render();
    QImage frame = BlankImage(posed.size() + 2 * QSize(Margin, Margin));
    QPainter painter(&frame);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The pose works in the picture's own coordinates; the shift by the margin has to come after
    // it.
    painter.setTransform(wholePose * QTransform::fromTranslate(Margin, Margin));
    painter.drawImage(0, 0, posed);
    return frame;
}

} // namespace

QTransform Move::At(double time) const {
    // Beats are whole numbers, so the waves end a loop where they began. With 2 beats and no
    // phase, time 0.125 gives beat 0.25: wave is 1, the full sway, and a hop of 20 lifts by about
    // 14.
    const double beat = time * beats + phase;
    const double wave = std::sin(2 * std::numbers::pi * beat);
    const double bounce = std::abs(std::sin(std::numbers::pi * beat));
    // Edge on, a coin still has some thickness.
    const double facing = flip ? std::max(std::abs(std::cos(std::numbers::pi * beat)), 0.14) : 1;

    // The call made last acts on a point first: the pivot moves to the origin, then come scale,
    // turn and the way back with the shift added.
    QTransform pose;
    pose.translate(pivot.x() + sway.x() * wave, pivot.y() + sway.y() * wave - hop * bounce);
    pose.rotate(rock * wave + spin * beat);
    pose.scale((1 + stretch.x() * wave) * facing, 1 + stretch.y() * wave);
    pose.translate(-pivot.x(), -pivot.y());
    return pose;
}

std::vector<QImage> Sticker::Render() const {
    std::vector<QImage> frames;
    QRect bounds;
    for (int i = 0; i < frameCount; ++i) {
        // Time stops short of 1, because that pose equals the first and would show twice. With 25
        // frames the last is at 0.96.
        frames.push_back(RenderFrame(picture, moves, static_cast<double>(i) / frameCount));
        // Uses the GIF's own limit, since fainter pixels come out clear there.
        bounds |= VisibleBounds(frames.back(), GifOpaqueAlpha);
    }
    // One crop for all frames keeps the picture steady and gives EncodeGif the equal sizes it
    // needs.
    for (QImage& frame : frames)
        frame = frame.copy(bounds);
    return frames;
}

std::vector<Sticker> ReadStickers(const QString& sourceFolder, const std::vector<Picture>& pictures) {
    QJsonParseError error;
    const QJsonArray recipes = QJsonDocument::fromJson(ReadFile(sourceFolder + "/stickers.json"), &error).array();
    if (error.error != QJsonParseError::NoError)
        Fail(QString("stickers.json, byte %1: %2").arg(error.offset).arg(error.errorString()));

    std::vector<Sticker> stickers;
    for (const QJsonValue recipe : recipes) {
        Sticker sticker{.id = recipe["id"].toString(),
                        .title = recipe["title"].toString(),
                        .tags = recipe["tags"].toString().split(' ', Qt::SkipEmptyParts),
                        .frameCount = recipe["frames"].toInt()};
        const auto picture = std::ranges::find(pictures, recipe["picture"].toString(), &Picture::id);
        if (picture == pictures.end() || sticker.frameCount < 2)
            Fail("the sticker " + sticker.id + " needs a known picture and two frames or more");
        // A copy, so the sticker does not depend on the list that was passed in.
        sticker.picture = *picture;
        for (const QJsonValue move : recipe["moves"].toArray())
            sticker.moves.push_back(ReadMove(move.toObject()));
        stickers.push_back(std::move(sticker));
    }
    return stickers;
}

} // namespace zavvo
