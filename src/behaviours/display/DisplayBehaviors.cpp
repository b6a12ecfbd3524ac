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
#include "behaviours/display/leaderboard/ZLeaderboardManager.h"
#include "engine/resources/Templates.h"
#include "runtime/behaviour/ComponentHelper.h"

namespace zavvo {

void RegisterDisplayBehaviors() {
    ComponentHelper::Register<ZSpriteBehavior>("ZSpriteBehavior");
    ComponentHelper::Register<ZGifBehavior>("ZGifBehavior");
    ComponentHelper::Register<ZSoundBehavior>("ZSoundBehavior");
    ComponentHelper::Register<ZCounterBehavior>("ZCounterBehavior");
    ComponentHelper::Register<ZLabelBehavior>("ZLabelBehavior");
    ComponentHelper::Register<ZScoreLabelBehavior>("ZScoreLabelBehavior");
    ComponentHelper::Register<ZTimerLabelBehavior>("ZTimerLabelBehavior");
    ComponentHelper::Register<ZScoreBarBehavior>("ZScoreBarBehavior");
    ComponentHelper::Register<ZScrollableTexture>("ZScrollableTexture");
    ComponentHelper::Register<ZFadeBehavior>("ZFadeBehavior");
    ComponentHelper::Register<ZTransitionBehavior>("ZTransitionBehavior");
    ComponentHelper::Register<ZTweenPositionBehavior>("ZTweenPositionBehavior");
    ComponentHelper::Register<ZTweenSizeBehavior>("ZTweenSizeBehavior");
    ComponentHelper::Register<ZTweenAngleBehavior>("ZTweenAngleBehavior");
    ComponentHelper::Register<ZRecorderBehavior>("ZRecorderBehavior");
    ComponentHelper::Register<ZLeaderboardBehavior>("ZLeaderboardBehavior");

    Templates::Register(ZCounterBehavior::LabelTemplatePath, ZCounterBehavior::BuildLabelTemplate);
    Templates::Register(ProgressBar::TemplatePath, ProgressBar::BuildTemplate);
    ZLeaderboardManager::ConnectToDocument();
}

} // namespace zavvo
