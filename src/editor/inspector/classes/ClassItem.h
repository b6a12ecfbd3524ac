#pragma once

#include "ui/widgets/ToggleState.h"

namespace zavvo {

/// One row of the Classes tab. The row without a name stands for no class.
class ClassItem final : public ToggleState {
    Q_OBJECT

public:
    ClassItem(const std::string& groupName, QObject* parent) : ToggleState(parent) { SetGroupName(groupName); }

    std::string GroupName() const { return Text().toStdString(); }
    void SetGroupName(const std::string& groupName) { SetText(QString::fromStdString(groupName)); }
    /// A row that can be renamed and deleted cannot be chosen.
    void EditMode(bool editMode) { SetInteractable(!editMode); }
};

} // namespace zavvo
