#pragma once

#include "behaviours/display/labels/WithNumber.h"
#include "runtime/behaviour/KnownClasses.h"
#include "runtime/behaviour/NamedBehavior.h"
#include "runtime/scene/SceneListeners.h"

namespace zavvo {

class TextRenderer;

/// A named number of an object, which other sentences can take as their argument. During play it can float above the
/// object as "Lives:3".
class ZCounterBehavior final : public WithNumber<NamedBehavior>, public ILinkableBehavior, public ISceneLoadListener {
public:
    static constexpr BehaviorDeclaration Declaration{.className = KnownClasses::Counter,
                                                     .name = "Counter",
                                                     .version = {2, 0, 0},
                                                     .attributes = AdditionalFunctionality | MultipleAllowed,
                                                     .icon = "Behaviors/b_count.png",
                                                     .shelf = {.category = "Counting"}};

    static constexpr const char* LabelTemplatePath = "Editor Prefabs/Label";
    static void BuildLabelTemplate(Node& root);

    std::string CurrentName() const { return Get("Name").ToText(); }
    Value RawValue() override { return CurrentValue(); }
    /// The label follows only this, not the property.
    void SetValue(float value) override;

    void PropertyUpdated(Symbol name) override;
    void RuntimeToggledLogic() override;
    void PrepareForOutOfPool(ZBehavior&) override;
    void SceneLoaded() override { FollowObjectName(); }

private:
    void BehaviorSetup() override;
    bool AvoidsOwnName() const override { return true; }
    void OnMessage(Symbol message, const Value&) override;
    void OnLateFrame() override { OrientateDisplay(); }
    void OnDisable() override { DoDestroyImmediate(displayObj.Get()); }
    void OnDestroy() override;

    void FollowObjectName();
    /// Shows or hides the label at once.
    void SetDisplay(bool shown);
    void DisplayValue();
    void OrientateDisplay();

    Handle<Node> displayObj;
    Handle<TextRenderer> lbl;
};

} // namespace zavvo
