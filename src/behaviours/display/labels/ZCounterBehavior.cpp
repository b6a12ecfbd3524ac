/*
 * Keeps a named number and shows it, if "Display Value" is on, as a label that is made on demand
 * beneath the object's node. SetValue and SetDisplay lead to DisplayValue, which creates the label
 * if need be, writes the text and calls OrientateDisplay; that also runs each late frame to undo
 * the object's scale and angle. Each counter enters itself in the manager's CounterList at setup
 * and leaves it on destruction.
 */
#include "behaviours/display/labels/ZCounterBehavior.h"

#include "behaviours/display/labels/TypedNumber.h"
#include "engine/World.h"
#include "engine/resources/Templates.h"
#include "engine/text/TextRenderer.h"
#include "runtime/behaviour/ZBaseBehavior.h"
#include "runtime/scene/EnvironmentManager.h"
#include "services/resources/FontManager.h"

namespace zavvo {

void ZCounterBehavior::BuildLabelTemplate(Node& root) {
    // The root undoes the object's scale and the child its angle. One node doing both would slant the text.
    auto& text = Node::Create("Text", &root).AddComponent<TextRenderer>();
    text.SetFont(FontManager::I().newfonts.front());
    text.SetColor(Color::Black());
    // In front of every "Depth Index".
    text.SetSortingOrder(101);
    root.SetLocalPosition({0, 0.4f, 0});
}

void ZCounterBehavior::BehaviorSetup() {
    Identify();

    AddProperty("Name", NumberField("lbl_dsp_name", NumberedName("Counter", 1))
                            .Hint(&EditorHints::excludeCategoryNames, true)
                            .SharedInClass());
    AddProperty("Value", NumberField("lbl_dsp_value", 0.f));
    AddAction("SetValue", NumberField("lbl_dsp_set_value", 0.f), &ZCounterBehavior::SetValue);
    AddProperty("Display Value", Toggle("lbl_dsp_display_value", false));
    AddAction("SetDisplay", Toggle("lbl_dsp_set_display_value", false), &ZCounterBehavior::SetDisplay);
    AddComparisons();
    AddArithmetic({}, {});
    AddProperty("Font Size", NumberField("lbl_dsp_font_size", 0.75f));
    AddProperty("Object Name", Plain("Object Name", GetNode().Name()));

    // Needs its counterpart in OnDestroy, or the list would go on naming a counter that no longer
    // exists.
    if (environmentManager)
        environmentManager->CounterList.push_back(this);
}

void ZCounterBehavior::OnDestroy() {
    ZBehavior::OnDestroy();
    if (environmentManager)
        std::erase(environmentManager->CounterList, this);
}

void ZCounterBehavior::PropertyUpdated(Symbol name) {
    // Typed text is turned into a number here, but the label is not redrawn.
    if (name == "Name")
        ApplyName();
    else if (name == "Value" || name == "Font Size")
        ConvertTypedNumber(*this, name);
}

void ZCounterBehavior::OnMessage(Symbol message, const Value&) {
    if (message == ZBaseBehavior::RenamedMessage)
        FollowObjectName();
}

void ZCounterBehavior::FollowObjectName() {
    // A saved reference finds its counter by this. It is no change of the user's, and so no undo step.
    GetProperty("Object Name")->value = GetNode().Name();
}

void ZCounterBehavior::RuntimeToggledLogic() {
    if (behaviorRunning)
        SetValue(CurrentValue());
    else
        DoDestroyImmediate(displayObj.Get());
}

void ZCounterBehavior::PrepareForOutOfPool(ZBehavior&) {
    // OnDisable destroyed the label, so an object that comes back from the pool needs a new one.
    if (behaviorRunning)
        DisplayValue();
}

void ZCounterBehavior::SetValue(float value) {
    SetProperty("Value", value);
    DisplayValue();
}

void ZCounterBehavior::SetDisplay(bool shown) {
    SetProperty("Display Value", shown);
    // The choice is stored all the same, and takes effect when the behaviour starts.
    if (!behaviorRunning)
        return;
    if (shown)
        DisplayValue();
    else
        DoDestroyImmediate(displayObj.Get());
}

void ZCounterBehavior::DisplayValue() {
    if (!Get("Display Value").ToBool())
        return;
    // Relies on the handle reading as empty once its node is destroyed, since nothing here resets
    // it.
    if (!displayObj) {
        displayObj = Templates::Instantiate(LabelTemplatePath, &GetNode());
        lbl = displayObj->GetComponentInTree<TextRenderer>();
        // The font size is read only when a label is made, so a later change shows on the next
        // label.
        lbl->SetFontSize(Get("Font Size").ToFloat());
    }
    // A counter named "Lives" with the value 3 reads "Lives:3".
    lbl->SetText(behaviorName.Text() + ":" + FormatFloat(CurrentValue()));
    OrientateDisplay();
}

void ZCounterBehavior::OrientateDisplay() {
    if (!displayObj)
        return;
    // Dividing by the object's scale cancels it: on an object stretched to 2 across, the label
    // gets half the x scale, and the text keeps its width. The z scale stays 1.
    displayObj->SetLocalScale(Vec3(World::UnitsPerMetre / Vec2(GetNode().Scale()), 1));
    // Set on the text's node and not on the root, which carries the scale. It is repeated each
    // late frame because the object may have turned since.
    lbl->GetNode().SetAngle(0);
}

} // namespace zavvo
