#include "engine/widgets/RoundedSprite.h"

#include "engine/math/Color.h"

namespace zavvo {
namespace {

constexpr int RadiusPixels = 64;

TexturePtr DrawDisc(float rimPixels) {
    constexpr Color RimColor = Color::FromHex(0x9A9FBD);
    Image disc(2 * RadiusPixels, 2 * RadiusPixels);
    for (int y = 0; y < disc.height; ++y) {
        for (int x = 0; x < disc.width; ++x) {
            const float depth = RadiusPixels - 1 - glm::length(Vec2(x, y) + 0.5f - float{RadiusPixels});
            const Color color = rimPixels > 0 ? Lerp(RimColor, Color::White(), depth - rimPixels) : Color::White();
            const auto [r, g, b, a] = color.WithAlpha(depth + 0.5f).ToBytes();
            disc.At(x, y) = {r, g, b, a};
        }
    }
    return Texture::Create(std::move(disc));
}

} // namespace

SpritePtr RoundedSprite(float radius, Rim rim) {
    static const TexturePtr Plain = DrawDisc(0);
    static const TexturePtr Rimmed = DrawDisc(12);
    return Sprite::Sliced(rim == Rim::None ? Plain : Rimmed, {RadiusPixels, RadiusPixels, RadiusPixels, RadiusPixels},
                          RadiusPixels / radius);
}

} // namespace zavvo
