/*
 * Makes the display behaviours known to ComponentHelper, adds the templates for two kinds of
 * label, and connects the leaderboard to the document. It keeps no state of its own: all it does
 * is fill registries that belong to other classes. The application runs it through
 * RegisterBehaviors before the library is first filled, so a behaviour left out here is missing
 * from what the library can offer. Since RegisterBehaviors may be called again without effect,
 * each step added here has to bear being repeated.
 */
#include "behaviours/display/DisplayBehaviors.h"

#include "behaviours/display/ZGifBehavior.h"
#include "behaviours/display/ZSoundBehavior.h"
#include "behaviours/display/ZSpriteBehavior.h"
#include "behaviours/display/animation/ZFadeBehavior.h"
#include "behaviours/display/animation/ZRecorderBehavior.h"
#include "behaviours/display/animation/ZScrollableTexture.h"
#include "behaviours/display/animation/ZTransitionBehavior.h"
#include "behaviours/display/animation/ZTweenAngleBehavior.h"
#include "behaviours/display/animation/ZTweenPositionBehavior.h"
#include "behaviours/display/animation/ZTweenSizeBehavior.h"
#include "behaviours/display/labels/ProgressBar.h"
#include "behaviours/display/labels/ZCounterBehavior.h"
#include "behaviours/display/labels/ZLabelBehavior.h"
#include "behaviours/display/labels/ZScoreBarBehavior.h"
#include "behaviours/display/labels/ZScoreLabelBehavior.h"
#include "behaviours/display/labels/ZTimerLabelBehavior.h"
#include "behaviours/display/leaderboard/LeaderboardManager.h"
#include "engine/resources/Templates.h"
#include "runtime/behaviour/ComponentHelper.h"

namespace zavvo {

void RegisterDisplayBehaviors() {
    ComponentHelper::Register<ZSpriteBehavior>();
    ComponentHelper::Register<ZGifBehavior>();
    ComponentHelper::Register<ZSoundBehavior>();
    ComponentHelper::Register<ZCounterBehavior>();
    ComponentHelper::Register<ZLabelBehavior>();
    ComponentHelper::Register<ZScoreLabelBehavior>();
    ComponentHelper::Register<ZTimerLabelBehavior>();
    ComponentHelper::Register<ZScoreBarBehavior>();
    ComponentHelper::Register<ZFadeBehavior>();
    ComponentHelper::Register<ZTransitionBehavior>();
    ComponentHelper::Register<ZTweenPositionBehavior>();
    ComponentHelper::Register<ZTweenSizeBehavior>();
    ComponentHelper::Register<ZTweenAngleBehavior>();
    ComponentHelper::Register<ZRecorderBehavior>();
    ComponentHelper::Register<ZScrollableTexture>();
    ComponentHelper::Register<ZLeaderboardBehavior>();

    // Each class supplies both the path and the builder of its template, so code that asks by that
    // same constant stays in step when the path changes.
    Templates::Register(ZCounterBehavior::LabelTemplatePath, ZCounterBehavior::BuildLabelTemplate);
    Templates::Register(ProgressBar::TemplatePath, ProgressBar::BuildTemplate);
    LeaderboardManager::ConnectToDocument();
}

} // namespace zavvo
