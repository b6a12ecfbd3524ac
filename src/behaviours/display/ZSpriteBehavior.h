/*
 * Declares the still-picture behaviour, which tells the shared base which property holds its
 * picture id and fills in the base's hooks for requesting a picture and applying depth.
 */
#pragma once

#include "behaviours/display/PictureBehavior.h"
#include "runtime/behaviour/KnownClasses.h"

namespace zavvo {

/// Gives its object a still picture from the library.
class ZSpriteBehavior final : public PictureBehavior {
public:
    static constexpr BehaviorDeclaration Declaration{.className = KnownClasses::Sprite,
                                                     .name = "Sprite",
                                                     .version = {2, 1, 0},
                                                     .attributes = ObjectBase,
                                                     .kind = BehaviorKind::Appearance};

    // The base reads and writes the picture id under this property name, so it must match the one
    // added in BehaviorSetup.
    ZSpriteBehavior() : PictureBehavior("SpriteUUID", AssetRef::AssetType::Sprite) {}

    void SetImage(const std::string& name) { SetProperty("Image", name); }

private:
    void BehaviorSetup() override;
    void RequestPicture(const std::string& id, bool scaleIn, bool recreateCollider) override;
    void ApplyDepth(int depth) override;

    // Both comparisons are strict: at an opacity of exactly 50, neither "less than 50" nor
    // "greater than 50" holds.
    bool OpacityLessThan(float percent) const { return Get("Opacity").ToFloat() < percent; }
    bool OpacityGreaterThan(float percent) const { return Get("Opacity").ToFloat() > percent; }
};

} // namespace zavvo
