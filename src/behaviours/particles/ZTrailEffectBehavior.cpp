/*
 * Keeps a child node with a TrailRenderer under the object and copies the user's settings into it.
 * BehaviorSetup declares the settings and then finds or makes the child, PropertyUpdated writes
 * one changed setting at a time into the renderer or its material, and OnDestroy removes the
 * child. BuildTrail fills the nodes from which such children are made.
 */
#include "behaviours/particles/ZTrailEffectBehavior.h"

#include "engine/render/TrailRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Templates.h"
#include "runtime/behaviour/ZObject.h"

#include <fmt/format.h>

namespace zavvo {

void ZTrailEffectBehavior::BuildTrail(Node& node) {
    auto& renderer = node.AddComponent<TrailRenderer>();
    // The tail fades out here, while the user's colour goes into the material as a tint, so
    // changing "Color" leaves this style alone.
    renderer.Style().endColor = Color::White().WithAlpha(0);
    // Behind the pictures of the scene, whose orders start at 0.
    renderer.SetSortingLayer(SortingLayer::Foreground);
    renderer.SetSortingOrder(-1);
}

void ZTrailEffectBehavior::BehaviorSetup() {
    Identify();

    constexpr Color Red{1, 0, 0, 1};
    AddProperty("Color", ColorPicker("lbl_dsp_color", Red));
    AddAction("SetColor", ColorPicker("lbl_dsp_set_color", Red), Sets("Color"));
    AddProperty("Length", Slider("lbl_dsp_lenght", 50.f));
    AddAction("SetLength", Slider("lbl_dsp_set_length", 50.f), Sets("Length"));
    AddProperty("Start Width", Slider("lbl_dsp_start_width", 100.f));
    AddAction("SetStartWidth", Slider("lbl_dsp_set_start_width", 100.f), Sets("Start Width"));
    AddProperty("End Width", Slider("lbl_dsp_end_width", 0.f));
    AddAction("SetEndWidth", Slider("lbl_dsp_set_end_width", 0.f), Sets("End Width"));
    AddProperty("Glow", Toggle("lbl_dsp_glow", false));

    const std::string name = fmt::format("{0} {1}", BehaviorClassName().View(), behaviorName.View());
    // A child of this name is taken over instead of adding a second one. If it carries a ZObject,
    // it is an object in its own right, and a new trail is made beside it.
    trail = GetNode().FindChild(name);
    if (!trail || trail->GetComponent<ZObject>()) {
        trail = Templates::Instantiate("Materials/Trail", &GetNode());
        trail->SetName(name);
    }
    trailRenderer = trail->GetComponent<TrailRenderer>();
}

void ZTrailEffectBehavior::OnDestroy() {
    ZBehavior::OnDestroy();
    DoDestroyImmediate(trail.Get());
}

void ZTrailEffectBehavior::PropertyUpdated(Symbol name) {
    if (!trailRenderer)
        return;
    // A change of the object's layer passes "Depth Index" to every behaviour, which has it or not.
    const Value& value = GetOptional(name);
    Material& material = trailRenderer->GetMaterial();
    if (name == "Color") {
        material.tint = value.ToColor();
    } else if (name == "Length") {
        // The initial 50 gives a lifetime of 0.5.
        trailRenderer->SetLifetime(value.ToFloat() / 100);
    } else if (name == "Start Width") {
        // On an object whose longer side is 2, a value of 5 gives 2 * 5 / 10 = 1. The side is
        // measured only now, so a later change of size has no effect on the width until the
        // setting is passed again.
        trailRenderer->Style().startWidth = ObjectSize() * value.ToFloat() / 10;
    } else if (name == "End Width") {
        trailRenderer->Style().endWidth = ObjectSize() * value.ToFloat() / 10;
    } else if (name == "Glow") {
        material.texture = Resources::LoadTexture(value.ToBool() ? "Materials/Swoosh01" : "Materials/particle01");
        material.blend = value.ToBool() ? Blend::Additive : Blend::Alpha;
    }
}

float ZTrailEffectBehavior::ObjectSize() const {
    const auto* own = GetNode().GetComponent<Renderer>();
    return own ? std::max(own->Bounds().width, own->Bounds().height) : 1;
}

} // namespace zavvo
