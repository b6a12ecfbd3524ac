/*
 * Shows one variable as a row that can be folded, and passes type changes, renames and deletion on
 * to GlobalParametersManager. Init must come before the other calls that read the variable, and
 * may be repeated to refresh the row after a rename or an unfolding.
 */
#include "editor/globals/variables/VariableItem.h"

#include "editor/globals/variables/GlobalParametersManager.h"
#include "editor/inspector/Edits.h"
#include "editor/inspector/widgets/PropertyList.h"
#include "runtime/infra/ScopedFlag.h"
#include "runtime/ports/SavedLeaderboardPort.h"
#include "runtime/scene/BaseEnvironmentManager.h"

namespace zavvo {

void VariableItem::OnCreate() {
    content = &Node::Create("Content", &GetNode());
    typeList = &AddField<PropertyList>(*content);
    typeList->Dropdown().onValueChanged.Subscribe(this, [this](int index) { ParameterTypeChanged(index); });
}

void VariableItem::Init(VariableBehavior& variable) {
    globalBehavior = &variable;
    name = QString::fromStdString(variable.BehaviorName().Text());
    paramType = static_cast<int>(variable.Type());

    // The list must not write "Type": undo would stop at a variable whose type and class disagree.
    const ScopedFlag quiet(binding);
    typeList->Init(&variable, variable.GetProperty("Type"), true);
    typeList->Dropdown().SetValue(paramType);
    emit changed();
}

// The binding flag is set while Init fills the list, so filling it does not count as a choice. A
// real choice destroys this row, and nothing may touch its members after the call.
void VariableItem::ParameterTypeChanged(int index) {
    if (!binding)
        GlobalParametersManager::I().ChangeParameterType(*this, static_cast<GlobalParamType>(index));
}

void VariableItem::SetCollapseUncollapse() {
    isCollapsed = globalBehavior->Get("IsHiddenInEditor").ToBool();
    content->SetActive(!isCollapsed);
    emit changed();
}

void VariableItem::CollapseUnCollapse() {
    Edits::AsOneUndoStep([&] {
        // Writes the opposite of the current state, then reads it back: an open row stores true
        // and its content is switched off. Unfolding also runs Init, so the fields show current
        // values.
        globalBehavior->SetProperty("IsHiddenInEditor", !isCollapsed);
        SetCollapseUncollapse();
        if (!isCollapsed)
            Init(*globalBehavior);
    });
}

void VariableItem::EditMode(bool on) {
    editMode = on;
    emit changed();
}

void VariableItem::DeleteClick() {
    GlobalParametersManager::I().DeleteParameter(*this);
}

void VariableItem::EditClick() {
    GlobalParametersManager::I().EditParameter(*this);
}

bool IsLeaderboardSource(const VariableBehavior& variable) {
    const ZBehavior* leaderboard = SavedLeaderboardPort::Get().LeaderboardBehavior();
    // Without a leaderboard the source counts as "None", which matches no variable, not even one
    // of that name.
    const std::string source = leaderboard ? leaderboard->Get("Source").ToText() : "None";
    // An object of the same name comes first.
    return source != "None" && source == variable.BehaviorName().View() &&
           !BaseEnvironmentManager::I().GetObject(source);
}

} // namespace zavvo
