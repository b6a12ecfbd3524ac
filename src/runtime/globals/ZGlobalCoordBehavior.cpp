/*
 * Holds a position as a vector and can draw a random one inside a rectangle. It declares its own
 * comparison, setter and values instead of using the numeric vocabulary, which works on one float.
 */
#include "runtime/globals/ZGlobalCoordBehavior.h"

#include "engine/math/Random.h"

namespace zavvo {

void ZGlobalCoordBehavior::BehaviorSetup() {
    RandomVariableBehavior::BehaviorSetup();
    AddCondition("Equal", VectorField("lbl_dsp_equal"), &ZGlobalCoordBehavior::Equal);
    AddAction("SetValue", VectorField("lbl_dsp_set_value", Vec3(0)), Sets("CurrentValue"));
    AddProperty("DefaultValue", VectorField("lbl_dsp_def_val", Vec3(0)));
    AddProperty("CurrentValue", VectorField("lbl_dsp_cur_val", Vec3(0)));
    AddProperty("RandomRect", Editor(ZPropertyGUI::Rect, "lbl_dsp_random_rect", Rect()));
}

bool ZGlobalCoordBehavior::Equal(Vec3 other) const {
    const Vec3 difference = CurrValue() - other;
    // Compares the squared distance, which spares a square root: the limit 1e-10 means 0.00001 m,
    // so points 0.000005 m apart are equal and points 0.00002 m apart are not. Depth counts too.
    return glm::dot(difference, difference) < 1e-10f;
}

Rect ZGlobalCoordBehavior::RandomRect() const {
    const Rect* area = Get("RandomRect").As<Rect>();
    // `As` gives null when the property holds no `Rect`; a default one stands in.
    return area ? *area : Rect();
}

Value ZGlobalCoordBehavior::RawValue() {
    GenerateForEventUse();
    return CurrValue();
}

void ZGlobalCoordBehavior::RandomGenerate() {
    const Rect area = RandomRect();
    const float x = Random::Game().Range(area.Min().x, area.Max().x);
    const float y = Random::Game().Range(area.Min().y, area.Max().y);
    // The rectangle has no depth, so a draw sets z to 0 whatever it was before.
    SetProperty("CurrentValue", Vec3(x, y, 0));
}

} // namespace zavvo
