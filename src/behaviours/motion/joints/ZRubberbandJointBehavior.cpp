/*
 * Ties two objects with a spring whose distance follows the Elasticity property. Setup declares
 * the properties and actions, Connected loads the spring and records the starting length, and
 * LineWidth compares the present length with that record to thin the line during play.
 */
#include "behaviours/motion/joints/ZRubberbandJointBehavior.h"

namespace zavvo {
namespace {

constexpr float ThinnestBand = 0.01f;

ZProperty ElasticitySlider(Symbol label, float value) {
    return Slider(label, value).Range(0.001f, 5).Step(0.01f).Units("M");
}

} // namespace

void ZRubberbandJointBehavior::BehaviorSetup() {
    using Self = ZRubberbandJointBehavior;
    IdentifyJoint(SortingLayer::Lines);

    AddProperty("Join To", TargetOrNone());
    AddAction("JoinTo", TargetOrNone(), &Self::JoinTo);
    AddAction("UnJoin", Plain("lbl_dsp_unjoin"), &Self::UnJoin);

    AddProperty("Elasticity", ElasticitySlider("lbl_dsp_elasticity", 0));
    AddAction("SetElasticity", ElasticitySlider("lbl_dsp_set_elasticity", 0.01f), Sets("Elasticity"));

    AddCollideConnected();
    AddProperty("ShowPathPlay", Toggle("lbl_dsp_show_joint", true));
    AddProperty("DynamicWidth", Toggle("lbl_dsp_dyn_width", true));
    AddLineStyle(Color::FromHex(0x68AD44));
}

void ZRubberbandJointBehavior::PropertyUpdated(Symbol name) {
    BodyJointBehavior::PropertyUpdated(name);
    // There may be no spring yet. Connected reads the same property, so a value set before joining
    // still takes effect.
    if (name == "Elasticity" && Spring())
        Spring()->SetDistance(Get(name).ToFloat());
}

void ZRubberbandJointBehavior::Connected() {
    // World units, although the slider says metres: games rely on it.
    Spring()->SetDistance(Get("Elasticity").ToFloat());
    Spring()->SetDampingRatio(0.2f);
    Spring()->SetFrequency(2);
    originalDistance = Length();
}

float ZRubberbandJointBehavior::LineWidth() const {
    if (!behaviorRunning)
        return BodyJointBehavior::LineWidth();
    const float width = Get("PathWidth").ToFloat();
    const float stretch = Length() - originalDistance;
    // A width of 0.2 becomes 0.2 / (1 + 1) = 0.1 at a stretch of 1, and 0.05 at 3. A band no
    // longer than at the start keeps its full width, and the floor keeps a very long one visible.
    return Get("DynamicWidth").ToBool() && stretch > 0 ? std::max(width / (stretch + 1), ThinnestBand) : width;
}

} // namespace zavvo
