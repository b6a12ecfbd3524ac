/*
 * Keeps a list of rows in step with the project's variables. Each activation throws the rows away
 * and builds them again, while later edits change the one row concerned. One name input serves
 * both creating and renaming: an empty editRow means a new variable, and naming tells whether the
 * input is open. Rows call back into this class to be renamed, retyped or deleted, and the last
 * two destroy the calling row.
 */
#include "editor/globals/variables/GlobalParametersManager.h"

#include "editor/globals/variables/VariableItems.h"
#include "editor/inspector/Edits.h"
#include "runtime/behaviour/ZObject.h"
#include "runtime/events/EventManager.h"
#include "runtime/globals/ZGlobalParametersManager.h"
#include "runtime/ports/SavedLeaderboardPort.h"
#include "services/audio/AudioManager.h"
#include "ui/localization/Localization.h"

namespace zavvo {
namespace {

VariableItem& AddRowFor(GlobalParamType type, Node& container) {
    switch (type) {
    case GlobalParamType::Number: return AddWidget<ParameterNumberItem>(container);
    case GlobalParamType::Coord: return AddWidget<ParameterCoordItem>(container);
    case GlobalParamType::Angle: return AddWidget<ParameterAngleItem>(container);
    case GlobalParamType::Time: return AddWidget<ParameterTimeItem>(container);
    default: return AddWidget<ParameterStringItem>(container);
    }
}

/// Phrases and the leaderboard know a variable by its name. A parameter holds the variable itself, and needs no help.
void Rename(VariableBehavior& variable, Symbol name) {
    // The old name and the leaderboard link are read before the change, because both are matched
    // by the current name. Renaming "Score" to "Points" turns the phrases of this object that say
    // "Score" into "Points", and Source too if it named this variable.
    const Symbol oldName = variable.BehaviorName();
    const bool feedsLeaderboard = IsLeaderboardSource(variable);
    variable.SetBehaviorName(name);
    variable.FixCategory(name);
    EventManager::I().ForEachPhrase([&](EventBlockPhrase& phrase) {
        if (phrase.subscribedObject == variable.ThisObject() && phrase.behaviorName == oldName)
            phrase.behaviorName = phrase.categoryName = name;
    });
    if (feedsLeaderboard)
        SavedLeaderboardPort::Get().LeaderboardBehavior()->SetProperty("Source", name.Text());
}

} // namespace

void GlobalParametersManager::OnEnable() {
    Reset();
    Setup();
}

void GlobalParametersManager::Reset() {
    CancelClick();
    while (parameterItems->Count() > 0)
        RemoveRow(*static_cast<VariableItem*>(parameterItems->Items().back()));
}

void GlobalParametersManager::Setup() {
    // Each row goes in at the top, which reverses the order: A, B, C are listed as C, B, A.
    for (VariableBehavior* variable : ZGlobalParametersManager::I().GlobalUserParameters())
        AddParamItem(*variable, 0);

    TextList types;
    // Create casts the chosen index straight to GlobalParamType, so ParameterTypes must follow the
    // order of the enum's values.
    for (const GlobalParamKind& kind : ParameterTypes)
        types.push_back(Localization::GetString(kind.typeName.View()));
    typeDropdown->ClearOptions();
    typeDropdown->AddOptions(types);
}

void GlobalParametersManager::AddParamItem(VariableBehavior& param, int index) {
    VariableItem& row = AddRowFor(param.Type(), GetNode());
    row.Init(param);
    row.SetCollapseUncollapse();
    row.EditMode(editMode);
    parameterItems->Insert(index, row);
}

void GlobalParametersManager::RemoveRow(VariableItem& item) {
    // An input that is renaming this row closes with it, or it would be left without its variable.
    if (editRow == &item)
        CancelClick();
    parameterItems->Remove(item);
    item.GetNode().Destroy();
}

void GlobalParametersManager::SwitchEdit() {
    editMode = !editMode;
    for (QObject* row : parameterItems->Items())
        static_cast<VariableItem*>(row)->EditMode(editMode);
    emit changed();
}

void GlobalParametersManager::OpenInput(VariableItem* row) {
    if (editMode)
        SwitchEdit();
    editRow = row;
    naming = true;
    emit changed();
}

void GlobalParametersManager::CancelClick() {
    editRow = nullptr;
    naming = false;
    emit changed();
}

QString GlobalParametersManager::Renamed() const {
    return editRow ? editRow->ParameterName() : QString();
}

bool GlobalParametersManager::IsNameTaken(const QString& typed) const {
    const ZBehavior* holder =
        ZGlobalParametersManager::I().GlobalObject()->GetBehaviorByName(typed.trimmed().toStdString());
    // The variable being renamed does not block its own name: "Score" may be saved again as
    // "Score", but not given to a second variable.
    return holder && !(editRow && holder == editRow->GlobalBehavior());
}

void GlobalParametersManager::SaveClick(const QString& typed) {
    // Lists show names trimmed, and would not find a variable again by what they show.
    const std::string name = typed.trimmed().toStdString();
    // The naming test also ignores a save that arrives after the input has closed.
    if (name.empty() || !naming)
        return;
    if (!IsNameTaken(typed)) {
        Edits::AsOneUndoStep([&] {
            if (!editRow)
                return Create(name);
            Rename(*editRow->GlobalBehavior(), name);
            editRow->Init(*editRow->GlobalBehavior());
        });
    }
    audio->PlaySound(UiSound::Added);
    CancelClick();
}

void GlobalParametersManager::Create(const std::string& name) {
    const auto type = static_cast<GlobalParamType>(typeDropdown->GetValue());
    if (auto* variable = Cast<VariableBehavior>(ZGlobalParametersManager::I().AddUserParam(name, type)))
        AddParamItem(*variable, 0);
}

void GlobalParametersManager::DeleteParameter(VariableItem& item) {
    // Copied first, because RemoveRow destroys the item that the name is read from.
    const std::string name = item.ParameterName().toStdString();
    RemoveRow(item);
    Edits::AsOneUndoStep([&] { ZGlobalParametersManager::I().RemoveParam(name, false); });
    if (editMode && parameterItems->Count() == 0)
        SwitchEdit();
}

void GlobalParametersManager::ChangeParameterType(VariableItem& item, GlobalParamType type) {
    const std::string name = item.ParameterName().toStdString();
    // A row's class depends on the type, so the row is replaced. Its place is taken before
    // removal: in C, B, A, retyping B notes 1 and inserts the new row at 1. The item must not be
    // used after RemoveRow.
    const auto place = static_cast<int>(parameterItems->Items().indexOf(&item));
    RemoveRow(item);
    Edits::AsOneUndoStep([&] {
        if (auto* variable = Cast<VariableBehavior>(ZGlobalParametersManager::I().ChangeParamType(name, type)))
            AddParamItem(*variable, place);
    });
}

} // namespace zavvo
