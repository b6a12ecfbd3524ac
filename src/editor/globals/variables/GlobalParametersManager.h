#pragma once

#include "runtime/globals/GlobalParamType.h"
#include "runtime/infra/Singletons.h"
#include "ui/stack/ObjectList.h"
#include "ui/widgets/DropdownState.h"

namespace zavvo {

class AudioManager;

class VariableItem;
class VariableBehavior;

/// The World tab that lists the project's variables, newest first, and makes, renames, retypes and deletes them. Each
/// of those is one undo step.
class GlobalParametersManager final : public QObject, public LocalSingletonBehaviour<GlobalParametersManager> {
    Q_OBJECT
    /// From the top.
    Q_PROPERTY(zavvo::ObjectList* parameterItems MEMBER parameterItems CONSTANT)
    Q_PROPERTY(zavvo::DropdownState* typeDropdown MEMBER typeDropdown CONSTANT)
    Q_PROPERTY(bool editMode MEMBER editMode NOTIFY changed)
    /// The name input is open.
    Q_PROPERTY(bool naming MEMBER naming NOTIFY changed)
    /// The name of the variable that the input renames; empty when it makes a new one.
    Q_PROPERTY(QString renamed READ Renamed NOTIFY changed)
    Service<AudioManager> audio;

public:
    Q_INVOKABLE void CreateNewClick() { OpenInput(nullptr); }
    Q_INVOKABLE void EditClick() { SwitchEdit(); }
    Q_INVOKABLE void CancelClick();
    /// An empty name leaves the input open. One that is taken closes it and changes nothing.
    Q_INVOKABLE void SaveClick(const QString& typed);
    /// By any variable but the one that is being renamed.
    Q_INVOKABLE bool IsNameTaken(const QString& typed) const;
    QString Renamed() const;

    void EditParameter(VariableItem& item) { OpenInput(&item); }
    void DeleteParameter(VariableItem& item);
    /// The new row takes the place of the old one.
    void ChangeParameterType(VariableItem& item, GlobalParamType type);

signals:
    void changed();

private:
    void OnEnable() override;

    void Reset();
    void Setup();
    void AddParamItem(VariableBehavior& param, int index);
    void RemoveRow(VariableItem& item);
    void SwitchEdit();
    void OpenInput(VariableItem* row);
    void Create(const std::string& name);

    ObjectList* parameterItems = new ObjectList(this);
    DropdownState* typeDropdown = new DropdownState(this);
    Handle<VariableItem> editRow;
    bool editMode = false;
    bool naming = false;
};

} // namespace zavvo
