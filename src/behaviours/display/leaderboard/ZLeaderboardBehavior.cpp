/*
 * Finds the behaviour that supplies a project's score and offers that score once in a run. A
 * change of "Source" leads to ResolveSource, which looks the name up and passes the result to
 * UseSource, or clears it through ForgetSource. Both keep "SourceClass" in step with the handle
 * that SendScore later reads. RuntimeToggledLogic allows a new score when a run begins.
 */
#include "behaviours/display/leaderboard/ZLeaderboardBehavior.h"

#include "behaviours/display/labels/ZScoreBarBehavior.h"
#include "behaviours/display/labels/ZScoreLabelBehavior.h"
#include "behaviours/display/labels/ZTimerLabelBehavior.h"
#include "runtime/globals/ZGlobalNumberBehavior.h"
#include "runtime/globals/ZGlobalParametersManager.h"
#include "runtime/globals/ZGlobalTimeBehavior.h"
#include "runtime/scene/EnvironmentManager.h"

namespace zavvo {
namespace {

// The first entry is also the default of "Order".
const TextList OrderMembers{"Higher first", "Lower first"};
/// Of an object with several, the first in this list gives the score.
const TextList FilterMembers{ZScoreLabelBehavior::Declaration.className.Text(),
                             ZTimerLabelBehavior::Declaration.className.Text(),
                             ZScoreBarBehavior::Declaration.className.Text()};
// These are global variables, which ResolveSource finds by name and not through FilterMembers.
const TextList FilterParamMembers{ZGlobalNumberBehavior::Declaration.className.Text(),
                                  ZGlobalTimeBehavior::Declaration.className.Text()};

} // namespace

void ZLeaderboardBehavior::BehaviorSetup() {
    Identify();

    // "Active", "Type" and "Value" are only there because saved games have them.
    AddProperty("Active", Toggle("lbl_dsp_active", false));
    AddProperty("Source", ObjectChoice("lbl_dsp_source", "None")
                              .Hint(&EditorHints::allowNone, true)
                              .Hint(&EditorHints::filterOnBehaviors, FilterMembers)
                              .Hint(&EditorHints::filterOnBehaviorsNames, FilterParamMembers)
                              .Hint(&EditorHints::allowObjects, true));
    // UseSource and ForgetSource fill this in; it follows from "Source".
    AddProperty("SourceClass", Plain("SourceClass"));
    AddProperty("Type", Plain("lbl_dsp_type", "number"));
    AddProperty("Order", Choice("lbl_dsp_order", OrderMembers, OrderMembers.front()));
    AddProperty("Prefix", TextField("lbl_dsp_prefix", "Points"));
    AddProperty("Value", Plain("lbl_dsp_value", 0.f));

    AddAction("SendScore", Plain("lbl_dsp_send_score"), &ZLeaderboardBehavior::SendScore);
}

void ZLeaderboardBehavior::PropertyUpdated(Symbol name) {
    if (name == "Source")
        ResolveSource(Get(name).ToText());
}

void ZLeaderboardBehavior::RuntimeToggledLogic() {
    // Only a start clears the flag. After a stop it keeps its state until the next run.
    if (behaviorRunning)
        isSent = false;
}

void ZLeaderboardBehavior::ResolveSource(const std::string& name) {
    // Without the environment manager there is no scene to search, and the undo hold further on
    // needs it too.
    if (!environmentManager)
        return;
    if (name == "None")
        return ForgetSource();
    // Objects come before variables: when an object bears the name, a global variable of the same
    // name is not looked up.
    if (const ZObject* object = environmentManager->GetObject(name)) {
        for (const std::string& className : FilterMembers) {
            if (ZBehavior* source = object->GetBehaviorByClassName(className))
                return UseSource(*source);
        }
    } else if (ZBehavior* variable = ZGlobalParametersManager::I().GlobalObject()->GetBehaviorByName(name)) {
        UseSource(*variable);
    }
}

void ZLeaderboardBehavior::UseSource(ZBehavior& source) {
    // The score interface is a separate base from ZBehavior, so this casts across the hierarchy
    // and gives null for a behaviour that does not implement it.
    dataSourceBehavior = dynamic_cast<ILeaderboardDataSource*>(&source);
    if (!dataSourceBehavior)
        return;
    // It belongs to the undo step that chooses the source.
    const ScopedFlag oneStep = environmentManager->HoldUndo();
    SetProperty("SourceClass", source.BehaviorClassName().Text());
}

void ZLeaderboardBehavior::ForgetSource() {
    dataSourceBehavior = nullptr;
    // With no class stored there is nothing to clear, and the property is not written again.
    if (Get("SourceClass").IsNull())
        return;
    const ScopedFlag oneStep = environmentManager->HoldUndo();
    SetProperty("SourceClass", Value());
}

void ZLeaderboardBehavior::SendScore() {
    // The flag is set before the source is looked at, so a first call without a source uses up the
    // run's only chance as well.
    if (!std::exchange(isSent, true) && dataSourceBehavior)
        environmentManager->CallLeaderboardSending(dataSourceBehavior->LeaderboardValue());
}

} // namespace zavvo
