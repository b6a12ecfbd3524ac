/*
 * Binds one toggle and three property rows to the project's leaderboard. The toggle adds or
 * removes the leaderboard as a single undo step, and InitProperties then reads the saved state
 * back into the widgets, as it also does at each activation.
 */
#include "editor/globals/LeaderboardInspectorManager.h"

#include "behaviours/display/leaderboard/LeaderboardManager.h"
#include "editor/inspector/Edits.h"
#include "editor/inspector/widgets/PropertyList.h"
#include "editor/inspector/widgets/PropertyText.h"
#include "runtime/ports/SavedLeaderboardPort.h"

namespace zavvo {

void LeaderboardInspectorManager::OnCreate() {
    sourceList = &AddWidget<PropertyList>(GetNode());
    orderList = &AddWidget<PropertyList>(GetNode());
    prefixText = &AddWidget<PropertyText>(GetNode());
    for (PropertyItem* widget : {sourceList, orderList, prefixText})
        rows->Append(*widget);
    activeToggle->onValueChanged.Subscribe(this, [this](bool active) { ActivateLeaderboard(active); });
}

void LeaderboardInspectorManager::ActivateLeaderboard(bool active) {
    // Ends what is being typed, which is a step of its own.
    EnableProperties(false);
    Edits::AsOneUndoStep([&] {
        LeaderboardManager& manager = LeaderboardManager::I();
        if (active) {
            manager.AddLeaderboard();
        } else if (manager.leaderboardBehavior) {
            // Must come before the removal, while the behavior is still there to be written. Both
            // changes belong to the same undo step.
            manager.leaderboardBehavior->SetProperty("Source", "None");
            manager.RemoveLeaderboard();
        }
    });
    InitProperties();
}

void LeaderboardInspectorManager::InitProperties() {
    ZBehavior* leaderboardBehavior = SavedLeaderboardPort::Get().LeaderboardBehavior();
    // This only mirrors the saved state. If it ran onValueChanged, ActivateLeaderboard would be
    // entered from here, and that calls InitProperties again.
    activeToggle->Set(leaderboardBehavior != nullptr, false);
    EnableProperties(leaderboardBehavior != nullptr);
    if (!leaderboardBehavior)
        return;
    sourceList->Init(*leaderboardBehavior, "Source");
    orderList->Init(*leaderboardBehavior, "Order");
    prefixText->Init(*leaderboardBehavior, "Prefix");
}

void LeaderboardInspectorManager::EnableProperties(bool active) {
    for (PropertyItem* widget : {sourceList, orderList, prefixText})
        widget->GetNode().SetActive(active);
}

} // namespace zavvo
