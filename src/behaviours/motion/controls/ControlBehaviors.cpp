/*
 * Registers the three control classes as components, and the builders of the slider's and text
 * field's templates under their paths. The button has no template here, because its own setup
 * creates its nodes.
 */
#include "behaviours/motion/controls/ControlBehaviors.h"

#include "behaviours/motion/controls/ZButtonBehavior.h"
#include "behaviours/motion/controls/ZSliderBehavior.h"
#include "behaviours/motion/controls/ZTextInputBehavior.h"
#include "engine/resources/Templates.h"
#include "runtime/behaviour/ComponentHelper.h"

namespace zavvo {

void RegisterControlBehaviors() {
    ComponentHelper::Register<ZButtonBehavior>();
    ComponentHelper::Register<ZSliderBehavior>();
    ComponentHelper::Register<ZTextInputBehavior>();

    Templates::Register(ZSliderBehavior::TemplatePath, ZSliderBehavior::BuildTemplate);
    Templates::Register(ZTextInputBehavior::TemplatePath, ZTextInputBehavior::BuildTemplate);
}

} // namespace zavvo
