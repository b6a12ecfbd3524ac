/*
 * Passes property changes on to the controls while their object is active, and gives them a common
 * depth and size report.
 */
#include "behaviours/motion/controls/ControlBehavior.h"

#include "runtime/behaviour/ZBaseBehavior.h"

namespace zavvo {

void ControlBehavior::PropertyUpdated(Symbol name) {
    if (GetNode().IsActive())
        Apply(name);
}

void ControlBehavior::AddDepthIndex() {
    AddProperty("Depth Index", NumberField("lbl_dsp_depth", 50).Category("Position").Hidden());
    AddAction("SetDepthIndex", NumberField("lbl_dsp_set_depth", 50).Category("Position"), Sets("Depth Index"));
}

// Keeps background controls behind the rest: a depth of 50 gives 50, or -950 in the background,
// and 130 counts as 100. Without a base behaviour the control is not in the background.
int ControlBehavior::SortingOrderOf(int depthIndex) const {
    const auto* base = GetNode().GetComponent<ZBaseBehavior>();
    return std::clamp(depthIndex, 0, 100) - (base && base->Get("Layer").ToText() == "Background" ? 1000 : 0);
}

void ControlBehavior::ReportSize(Vec3 size) const {
    if (auto* base = GetNode().GetComponent<ZBaseBehavior>())
        base->ObjectSizeChanged(size);
}

} // namespace zavvo
