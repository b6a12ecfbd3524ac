/*
 * Turns what is drawn for one camera into passes, batches and vertices appended to a shared
 * `Picture`. The constructor opens a pass with one empty batch, so the other methods can rely on a
 * last one of each. `Clip` and `Use` set the state for later quads and start a new pass or batch
 * only once quads depend on the old state. Vertices enter through `AddQuads`, which counts them to
 * the last batch.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Ribbon.h"

namespace zavvo {

// The view is twice the y axis high: with an axis of 5 and 1000 pixels, a pixel is 0.01 units.
DrawList::DrawList(Picture& picture, const Affine& viewToWorld, float pixelHeight)
    : picture(picture), view(Rect{-1, -1, 2, 2}.Mapped(viewToWorld)), up(Normalized(viewToWorld.yAxis)),
      pixelSize(2 * glm::length(viewToWorld.yAxis) / pixelHeight) {
    const glm::mat3 projection(Vec3(viewToWorld.InverseVector({1, 0}), 0), Vec3(viewToWorld.InverseVector({0, 1}), 0),
                               Vec3(viewToWorld.InversePoint({0, 0}), 1));
    // The pass records the index of the batch pushed next, so it has to come first.
    picture.passes.push_back({projection, static_cast<std::uint32_t>(picture.batches.size()), 1});
    picture.batches.push_back({.firstQuad = static_cast<std::uint32_t>(picture.vertices.size() / 4)});
}

bool DrawList::IsSlanted(Vec2 direction) const {
    const Vec2 turned = glm::abs(Rotate(direction, Vec2(up.x, -up.y)));
    // Relative to the longer part, so the direction's length does not matter: (1, 0.0005) counts
    // as straight, (1, 0.01) as slanted.
    return std::min(turned.x, turned.y) > 1e-3f * std::max(turned.x, turned.y);
}

void DrawList::Clip(const std::optional<Rect>& part) {
    std::optional<glm::vec4> clip;
    // From 0 to 1 into the projection's -1 to 1: 0.25 becomes -0.5.
    if (part)
        clip = glm::vec4(part->Min() * 2.f - 1.f, part->Max() * 2.f - 1.f);
    Picture::Pass& pass = picture.passes.back();
    if (pass.clip == clip)
        return;
    const Picture::Batch& last = picture.batches.back();
    // Nothing is drawn in this pass yet, so it takes the clip itself and no empty pass is left
    // behind.
    if (pass.batchCount == 1 && last.quadCount == 0)
        return void(pass.clip = clip);
    // A new pass of the same camera, which starts with the paint of the last batch.
    picture.passes.push_back({pass.projection, static_cast<std::uint32_t>(picture.batches.size()), 1, clip});
    Picture::Batch next = last;
    next.firstQuad = static_cast<std::uint32_t>(picture.vertices.size() / 4);
    next.quadCount = 0;
    picture.batches.push_back(std::move(next));
}

void DrawList::Use(const TexturePtr& texture, Blend blend, bool repeat) {
    // Without a texture `repeat` means nothing; clearing it lets plain quads share a batch.
    repeat = texture && (repeat || texture->GetWrap() == Texture::Wrap::Repeat);
    Picture::Batch* batch = &picture.batches.back();
    if (batch->quadCount > 0 && (batch->texture != texture || batch->blend != blend || batch->repeat != repeat)) {
        batch = &picture.batches.emplace_back();
        batch->firstQuad = static_cast<std::uint32_t>(picture.vertices.size() / 4);
        // A pass covers its batches by count, so the new one must be added to it.
        ++picture.passes.back().batchCount;
    }
    batch->texture = texture;
    // Taken even when the batch goes on, so it holds the version at the latest call.
    batch->textureVersion = texture ? texture->Version() : 0;
    batch->blend = blend;
    batch->repeat = repeat;
}

std::span<Vertex> DrawList::AddQuads(std::size_t count) {
    picture.batches.back().quadCount += static_cast<std::uint32_t>(count);
    // Growing may move the vertices, which ends earlier spans. Adding them in fours keeps
    // `firstQuad`, a quarter of the vertex count, exact.
    picture.vertices.resize(picture.vertices.size() + 4 * count);
    return std::span(picture.vertices).last(4 * count);
}

void DrawList::AddRect(const Affine& localToWorld, const Rect& local, const Rect& uv, Pixel color) {
    const Vec2 min = local.Min(), max = local.Max();
    const std::span<Vertex> quad = AddQuads(1);
    quad[0] = {localToWorld.Point(min), uv.Min(), color};
    quad[1] = {localToWorld.Point({max.x, min.y}), {uv.Max().x, uv.y}, color};
    quad[2] = {localToWorld.Point(max), uv.Max(), color};
    quad[3] = {localToWorld.Point({min.x, max.y}), {uv.x, uv.Max().y}, color};
}

void DrawList::AddLine(Vec2 from, Vec2 to, float width, Color color) {
    const Vec2 points[] = {from, to};
    Ribbon{width, width, color, color}.Draw(*this, points, {});
}

} // namespace zavvo
