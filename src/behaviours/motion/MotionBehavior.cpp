/*
 * Gives the movement behaviours their common properties, sentences and slider settings. AddSpeed
 * names "SpeedMathFunc" in its hints, and ApplyMathFunc answers to that same name, so the two
 * strings must match. CameraOf picks the camera by the node's layer.
 */
#include "behaviours/motion/MotionBehavior.h"

#include "runtime/infra/Constants.h"
#include "runtime/scene/EnvironmentManager.h"

namespace zavvo {

// Position 2 gives a speed of 4, and the inverse turns 4 back into 2. The lower limit of zero
// keeps the square root of a negative number from becoming NaN.
float MotionBehavior::SpeedMathFunc(float value, bool inverse) {
    return inverse ? std::sqrt(std::max(value, 0.f)) : value * value;
}

float MotionBehavior::ApplyMathFunc(Symbol name, float value, bool inverse) const {
    return name == "SpeedMathFunc" ? SpeedMathFunc(value, inverse) : value;
}

void MotionBehavior::IdentifyMotion() {
    Identify();
}

void MotionBehavior::AddActive() {
    AddProperty("Active", Toggle("lbl_dsp_active", true));
    AddAction("SetActive", Toggle("lbl_dsp_set_active", true), Sets("Active"));
    AddCondition("IsActive", Toggle("lbl_dsp_active"), Equals("Active"));
}

void MotionBehavior::AddSpeed(float initial) {
    // The bounds are slider positions, so the speeds run from 0.01 to about 50 metres a second.
    // One static table serves the property, the action and both comparisons.
    static const SharedTable Speeds = SliderHints(0.1f, 7.072f, 0.01f, "m/s", {.mathFunction = "SpeedMathFunc"});
    AddProperty("Speed", Slider("lbl_dsp_speed", initial).With(Speeds));
    AddAction("SetSpeed", Slider("lbl_dsp_set_speed", initial).With(Speeds), Sets("Speed"));
    AddCondition("IsSpeedGreaterThan", Slider("lbl_dsp_gr_speed").With(Speeds), IsAbove("Speed"));
    AddCondition("IsSpeedLessThan", Slider("lbl_dsp_ls_speed").With(Speeds), IsBelow("Speed"));
}

// Bounds and step overwrite those in `more`, while null units leave the ones it brings.
MotionBehavior::SharedTable MotionBehavior::SliderHints(float lowerBound, float upperBound, float stepSize,
                                                        const char* units, EditorHints more) {
    more.lowerBound = lowerBound;
    more.upperBound = upperBound;
    more.stepSize = stepSize;
    if (units)
        more.units = units;
    return SharedHints(std::move(more));
}

const Camera* MotionBehavior::CameraOf(const Node& node) const {
    return node.Layer() == Constants::SceneUILayer ? environmentManager->View().UICamera()
                                                   : environmentManager->View().SceneCamera();
}

} // namespace zavvo
