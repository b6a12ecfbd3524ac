/*
 * Enters the movement behaviours in the component registry and the two on-screen controls in the
 * template registry. It only makes them known; no behaviour is put on an object here.
 */
#include "behaviours/motion/MotionBehaviors.h"

#include "behaviours/motion/Z8DirectionMoveBehavior.h"
#include "behaviours/motion/ZBulletMovementBehavior.h"
#include "behaviours/motion/ZDragBehavior.h"
#include "behaviours/motion/ZExplosionForceBehavior.h"
#include "behaviours/motion/ZJumpBehavior.h"
#include "behaviours/motion/ZJumpThroughBehavior.h"
#include "behaviours/motion/ZMoveBehavior.h"
#include "behaviours/motion/ZPhysicsBehavior.h"
#include "behaviours/motion/ZRotateBehavior.h"
#include "behaviours/motion/ZStayInFrameBehavior.h"
#include "behaviours/motion/ZTiltToMoveBehavior.h"
#include "behaviours/motion/onscreen/JumpButton.h"
#include "behaviours/motion/onscreen/VirtualJoystick.h"
#include "engine/resources/Templates.h"
#include "runtime/behaviour/ComponentHelper.h"

namespace zavvo {

// A behaviour type that has no line here is not registered by this function, so a new one needs
// both its include and its own call.
void RegisterMotionBehaviors() {
    ComponentHelper::Register<ZPhysicsBehavior>();
    ComponentHelper::Register<ZJumpThroughBehavior>();
    ComponentHelper::Register<ZExplosionForceBehavior>();
    ComponentHelper::Register<Z8DirectionMoveBehavior>();
    ComponentHelper::Register<ZJumpBehavior>();
    ComponentHelper::Register<ZMoveBehavior>();
    ComponentHelper::Register<ZBulletMovementBehavior>();
    ComponentHelper::Register<ZRotateBehavior>();
    ComponentHelper::Register<ZDragBehavior>();
    ComponentHelper::Register<ZTiltToMoveBehavior>();
    ComponentHelper::Register<ZStayInFrameBehavior>();

    // Each builder is handed over uncalled, next to the path that identifies it. Registering
    // therefore builds no control, and the path constant stays with the class that owns it.
    Templates::Register(VirtualJoystick::TemplatePath, VirtualJoystick::BuildTemplate);
    Templates::Register(JumpButton::TemplatePath, JumpButton::BuildTemplate);
}

} // namespace zavvo
