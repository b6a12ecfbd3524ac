#include "editor/stage/EditorGrid.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"

namespace zavvo {
namespace {

constexpr float Spacing = 5;
/// Lines beyond those that the view holds, since the first one starts outside it.
constexpr int SpareLines = 8;

float FirstLine(float viewStart) {
    return std::floor((viewStart - 2) / 10) * 10;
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

void EditorGrid::Draw(DrawList& list) {
    if (!isShown())
        return;
    const Rect view = Bounds();
    const Vec2 first(FirstLine(view.x), FirstLine(view.y));
    const glm::ivec2 lines = glm::ivec2(view.Size() / Spacing) + SpareLines;
    const Vec2 last = first + Vec2(lines) * Spacing;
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
