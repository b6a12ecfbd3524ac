#include "editor/stage/EditorGrid.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

#include <cmath>

namespace zavvo {
namespace {

constexpr float Spacing = 5;
/// Lines beyond those that the view holds, since the first one starts outside it.
constexpr int SpareLines = 8;
/// How far the lines start before the view, before they are walked down to a multiple of ten, and reach past it.
constexpr double Margin = 2;
constexpr float Overhang = 16;

/// The whole units of the camera's position, less those of half the view and the margin, walked down to a multiple
/// of ten, below zero too.
float FirstLine(float position, float halfView) {
    const double start = std::trunc(double{position}) - std::trunc(double{halfView}) - Margin;
    const double over = std::fmod(start, 10);
    return static_cast<float>(start - (over < 0 ? over + 10 : over));
}

/// A line is as dense as one faint stroke for each line that crosses it.
Color StrokeCrossedBy(int lines) {
    return {0.5f, 0.5f, 0.5f, 1 - std::pow(0.9f, static_cast<float>(lines))};
}

} // namespace

EditorGrid::EditorGrid(Camera& camera, std::function<bool()> isShown) : camera(&camera), isShown(std::move(isShown)) {
    SetSortingLayer(SortingLayer::Lines);
}

Rect EditorGrid::Bounds() const {
    return Rect::Around({0, 0}, {2, 2}).Mapped(camera->ViewToWorld(camera->Aspect()));
}

EditorGrid::Layout EditorGrid::LayOut(Vec2 position, float halfHeight, float aspect) {
    const Vec2 view(2 * halfHeight * aspect, 2 * halfHeight);
    const Vec2 first(FirstLine(position.x, halfHeight * aspect), FirstLine(position.y, halfHeight));
    return {first, first + view + Overhang, glm::ivec2(view / Spacing) + SpareLines};
}

void EditorGrid::OnLateFrame() {
    if (const bool now = isShown(); now != shown) {
        shown = now;
        Changed();
    }
}

void EditorGrid::Draw(DrawList& list) {
    if (!isShown())
        return;
    const auto [first, last, lines] =
        LayOut(Vec2(camera->GetNode().Position()), camera->OrthographicSize(), camera->Aspect());
    for (int row = 0; row < lines.y; ++row) {
        const float y = first.y + Spacing * static_cast<float>(row);
        list.AddLine({first.x, y}, {last.x, y}, list.PixelSize(), StrokeCrossedBy(lines.x));
    }
    for (int column = 0; column < lines.x; ++column) {
        const float x = first.x + Spacing * static_cast<float>(column);
        list.AddLine({x, first.y}, {x, last.y}, list.PixelSize(), StrokeCrossedBy(lines.y));
    }
}

} // namespace zavvo
