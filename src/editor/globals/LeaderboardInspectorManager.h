#pragma once

#include "engine/scene/Component.h"
#include "ui/stack/ObjectList.h"
#include "ui/widgets/ToggleState.h"

namespace zavvo {

class PropertyItem;

/// The World tab that gives the project a leaderboard, and sets where its score comes from.
class LeaderboardInspectorManager final : public QObject, public Component {
    Q_OBJECT
    Q_PROPERTY(zavvo::ToggleState* activeToggle MEMBER activeToggle CONSTANT)
    Q_PROPERTY(zavvo::ObjectList* rows MEMBER rows CONSTANT)

private:
    void OnCreate() override;
    void OnEnable() override { InitProperties(); }

    void ActivateLeaderboard(bool active);
    /// Shows the project's leaderboard, or that it has none.
    void InitProperties();
    void EnableProperties(bool active);

    ToggleState* activeToggle = new ToggleState(this);
    ObjectList* rows = new ObjectList(this);
    Handle<PropertyItem> sourceList;
    Handle<PropertyItem> orderList;
    Handle<PropertyItem> prefixText;
};

} // namespace zavvo
