#include "behaviours/display/DisplayBehaviors.h"

#include "behaviours/display/ZGifBehavior.h"
#include "behaviours/display/ZSoundBehavior.h"
#include "behaviours/display/ZSpriteBehavior.h"
#include "runtime/behaviour/ComponentHelper.h"

namespace zavvo {

void RegisterDisplayBehaviors() {
    ComponentHelper::Register<ZSpriteBehavior>("ZSpriteBehavior");
    ComponentHelper::Register<ZGifBehavior>("ZGifBehavior");
    ComponentHelper::Register<ZSoundBehavior>("ZSoundBehavior");
}

} // namespace zavvo
