#include "engine/render/TrailRenderer.h"

#include "engine/Time.h"
#include "engine/scene/Node.h"

namespace zavvo {
namespace {

/// In world units. Shorter steps would fray the ribbon where a resting body trembles.
constexpr float LeastStep = 0.1f;

} // namespace

void TrailRenderer::Clear() {
    points.clear();
    times.clear();
}

Rect TrailRenderer::Bounds() const {
    return points.size() < 2 ? Rect::Around(GetNode().Position(), {0, 0}) : style.Bounds(points);
}

void TrailRenderer::Draw(DrawList& list) {
    style.Draw(list, points, GetMaterial());
}

void TrailRenderer::OnLateFrame() {
    const Vec2 position = GetNode().Position();
    if (points.empty() || glm::distance(points.front(), position) >= LeastStep) {
        points.insert(points.begin(), position);
        times.insert(times.begin(), Time::Now());
    } else if (points.size() == 1) {
        times.front() = Time::Now();
    }
    DropExpired(Time::Now() - (lifetime > 0 ? lifetime : 0));
}

void TrailRenderer::DropExpired(double oldest) {
    while (points.size() > 1 && times.back() < oldest) {
        const std::size_t next = points.size() - 2;
        if (times[next] > oldest) {
            // The tail draws in evenly, not a whole step at a time.
            const double expired = (oldest - times.back()) / (times[next] - times.back());
            points.back() = Lerp(points.back(), points[next], static_cast<float>(expired));
            times.back() = oldest;
        } else {
            points.pop_back();
            times.pop_back();
        }
    }
}

} // namespace zavvo
