#include "engine/render/Ribbon.h"

#include "engine/render/DrawList.h"

namespace zavvo {
namespace {

/// A sharper corner is cut off where it would stick out this many half widths.
constexpr float MitreLimit = 2;

/// The four vertices across the band at one point: clear, solid, solid, clear.
using Section = std::array<Vertex, 4>;

Vec2 LeftOf(Vec2 direction) {
    return {-direction.y, direction.x};
}

/// From a corner to the left edge of a band of half width 1; nothing when the corner is too sharp to share an edge.
std::optional<Vec2> Mitre(Vec2 arriving, Vec2 leaving) {
    const Vec2 middle = (arriving + leaving) / 2.f;
    const float squared = glm::dot(middle, middle);
    return squared * MitreLimit * MitreLimit >= 1 ? std::optional(LeftOf(middle) / squared) : std::nullopt;
}

Section SectionAt(Vec2 point, Vec2 left, float width, Color color, float u, float pixel) {
    // The edges fade over one pixel, so a band thinner than that can only grow fainter.
    const float half = std::max(width, pixel) / 2;
    const float inner = half - pixel / 2, outer = half + pixel / 2;
    const Pixel solid = ToPixel(color.WithAlpha(color.a * std::min(width / pixel, 1.f)));
    const Pixel clear{solid.r, solid.g, solid.b, 0};
    const float v = inner / outer / 2;
    return {{{point - left * outer, {u, 0}, clear},
             {point - left * inner, {u, 0.5f - v}, solid},
             {point + left * inner, {u, 0.5f + v}, solid},
             {point + left * outer, {u, 1}, clear}}};
}

void Join(DrawList& list, const Section& from, const Section& to) {
    auto vertex = list.AddQuads(3).begin();
    for (std::size_t i = 0; i < 3; ++i) {
        for (const Vertex& corner : {from[i], to[i], to[i + 1], from[i + 1]})
            *vertex++ = corner;
    }
}

} // namespace

void Ribbon::Draw(DrawList& list, std::span<const Vec2> path, const Material& material) const {
    const float pixel = list.PixelSize();
    const auto apart = [&](Vec2 a, Vec2 b) { return glm::distance(a, b) > pixel / 16; };
    static std::vector<Vec2> points;
    points.clear();
    for (const Vec2 point : path) {
        if (IsFinite(point) && (points.empty() || apart(points.back(), point)))
            points.push_back(point);
    }
    if (points.size() < 2)
        return;
    const bool closed = loop && points.size() > 2;
    if (closed && apart(points.back(), points.front()))
        points.push_back(points.front());

    const std::size_t segments = points.size() - 1;
    const auto direction = [&](std::size_t segment) { return glm::normalize(points[segment + 1] - points[segment]); };
    float length = 0;
    for (std::size_t i = 0; i < segments; ++i)
        length += glm::distance(points[i], points[i + 1]);
    const auto section = [&](Vec2 point, Vec2 left, float along) {
        const float t = along / length;
        return SectionAt(point, left, std::abs(Lerp(startWidth, endWidth, t)),
                         Lerp(startColor, endColor, t) * material.tint, t, pixel);
    };

    list.Use(material.texture, material.blend);
    float along = 0;
    for (std::size_t i = 0; i < segments; ++i) {
        const Vec2 ahead = direction(i);
        const Vec2 before = i > 0 || closed ? direction((i + segments - 1) % segments) : ahead;
        const Vec2 after = i + 1 < segments || closed ? direction((i + 1) % segments) : ahead;
        const Section start = section(points[i], Mitre(before, ahead).value_or(LeftOf(ahead)), along);
        along += glm::distance(points[i], points[i + 1]);
        Join(list, start, section(points[i + 1], Mitre(ahead, after).value_or(LeftOf(ahead)), along));
    }
}

Rect Ribbon::Bounds(std::span<const Vec2> path) const {
    Vec2 min = path.front(), max = path.front();
    for (const Vec2 point : path) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    const float margin = std::max(std::abs(startWidth), std::abs(endWidth)) / 2;
    return Rect::FromCorners(min - margin, max + margin);
}

} // namespace zavvo
