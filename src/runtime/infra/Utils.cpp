/*
 * Stateless helpers: conversions of text and time, arithmetic on rectangles and points, and the
 * size at which a node's sprite is drawn. Only the last of these looks at nodes and cameras.
 */
#include "runtime/infra/Utils.h"

#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/values/Numbers.h"
#include "engine/values/Strings.h"

#include <numeric>

namespace zavvo::Utils {

std::optional<Vec3> ParseVector3(std::string_view text) {
    if (text.size() < 2)
        return std::nullopt;
    // The outer characters are dropped whatever they are, and the check above keeps the length
    // from wrapping below zero. Pieces after the third are ignored.
    const std::vector<std::string_view> pieces = Split(text.substr(1, text.size() - 2), ',');
    Vec3 vector(0);
    for (std::size_t axis = 0; axis < 3; ++axis) {
        const std::optional<float> number = axis < pieces.size() ? ParseFloat(pieces[axis]) : std::nullopt;
        if (!number)
            return std::nullopt;
        vector[static_cast<int>(axis)] = *number;
    }
    return vector;
}

DateTime UnixTimeStampToDateTime(double seconds) {
    // Rounds to the nearest microsecond instead of truncating, since a double can lie just below
    // the decimal it stands for.
    return {std::chrono::round<std::chrono::microseconds>(std::chrono::duration<double>(seconds))};
}

double DateTimeToUnixTimestamp(DateTime dateTime) {
    return std::chrono::duration<double>(dateTime.sinceEpoch).count();
}

std::string AddSpacesToSentence(std::string_view text, bool keepAcronyms) {
    const auto isUpper = [&](std::size_t i) { return text[i] >= 'A' && text[i] <= 'Z'; };
    std::string spaced;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i > 0 && isUpper(i)) {
            // Within a run of capitals, a space goes only before the one that starts a word. In
            // "LoadURLNow" that is N, because o follows it; R and L each have a capital next.
            const bool followsAcronym = keepAcronyms && i + 1 < text.size() && !isUpper(i + 1);
            if (isUpper(i - 1) ? followsAcronym : text[i - 1] != ' ')
                spaced += ' ';
        }
        spaced += text[i];
    }
    return spaced;
}

Rect FlipNegative(Rect rect) {
    // An x of 10 with a width of -4 becomes an x of 6 with a width of 4.
    return {rect.x + std::min(rect.width, 0.f), rect.y + std::min(rect.height, 0.f), std::abs(rect.width),
            std::abs(rect.height)};
}

bool Intersect(Rect a, Rect b) {
    return FlipNegative(a).Overlaps(FlipNegative(b));
}

Vec2 Centroid(std::span<const Vec2> points) {
    return points.empty() ? Vec2(0) : std::accumulate(points.begin(), points.end(), Vec2(0)) / float(points.size());
}

Vec2 SizeOfObject(Node* object, const Camera* camera, bool useRotationRect) {
    const SpriteRenderer* renderer = object ? object->GetComponentInTree<SpriteRenderer>() : nullptr;
    if (!renderer || !renderer->GetSprite())
        return Vec2(0);
    const Vec2 size = glm::abs(renderer->Size() * World::PixelsPerMetre * Vec2(object->Scale()));
    if (size.x == 0 && !useRotationRect)
        return size;

    if (!camera)
        camera = Camera::Main();
    const Vec2 turn = glm::abs(Direction(object->Angle() + (camera ? camera->GetNode().Angle() : 0)));
    // Width and height of the upright box around the turned sprite: 300 by 100 at a quarter turn
    // gives 100 by 300.
    return {size.x * turn.x + size.y * turn.y, size.x * turn.y + size.y * turn.x};
}

} // namespace zavvo::Utils
