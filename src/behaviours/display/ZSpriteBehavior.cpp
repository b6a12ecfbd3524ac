/*
 * Supplies the still-picture side of the shared picture handling: the list of properties, actions
 * and conditions, the request to the assets manager, and a depth that also moves the object.
 */
#include "behaviours/display/ZSpriteBehavior.h"

#include "services/assets/AssetsManager.h"

namespace zavvo {

void ZSpriteBehavior::BehaviorSetup() {
    // The entries below may be applied to the nodes, so these are built first.
    BuildPictureNodes();
    Identify();
    AddCategoryIcon("Appearance", "Behaviors/Appearance.png");
    UseCategory("Appearance");

    AddProperty("Image", Editor(ZPropertyGUI::Sprite, "lbl_dsp_image", "change"));
    AddProperty("SpriteUUID", TextField("SpriteUUID").Hidden());
    AddOpacityProperty();
    AddOpacityActions(false);
    AddColorEntries();
    AddDepthEntries(0.f);
    AddFlipEntries();
    AddOrientationProperty();

    AddCondition("OpacityLessThan", Slider("lbl_dsp_opacity_ls"), &ZSpriteBehavior::OpacityLessThan);
    AddCondition("OpacityGreaterThan", Slider("lbl_dsp_opacity_gr"), &ZSpriteBehavior::OpacityGreaterThan);
    AddCondition("IsHorizontallyFlipped", Toggle("lbl_dsp_horiz_flip"), Equals("Flipped Horizontally"));
    AddCondition("IsVerticallyFlipped", Toggle("lbl_dsp_vert_flip"), Equals("Flipped Vertically"));
}

void ZSpriteBehavior::RequestPicture(const std::string& id, bool scaleIn, bool recreateCollider) {
    AssetsManager::I().GetSprite(*this, id, scaleIn, recreateCollider);
}

void ZSpriteBehavior::ApplyDepth(int depth) {
    PictureBehavior::ApplyDepth(depth);
    // Moves the object along z as well, keeping x and y. A higher order gives a smaller z: 50
    // becomes -0.05, and -950 on the "Background" layer becomes 0.95.
    GetNode().SetLocalPosition({Vec2(GetNode().LocalPosition()), static_cast<float>(depth) * -0.001f});
}

} // namespace zavvo
