#pragma once

#include "editor/inspector/widgets/PropertyItem.h"
#include "runtime/globals/VariableBehavior.h"
#include "ui/stack/ObjectList.h"

namespace zavvo {

class PropertyList;

/// One variable's row: its name, and under that, unless it is collapsed, its type and the fields of its kind.
class VariableItem : public QObject, public Component {
    Q_OBJECT
    Q_PROPERTY(QString name READ ParameterName NOTIFY changed)
    /// A `GlobalParamType`.
    Q_PROPERTY(int paramType MEMBER paramType NOTIFY changed)
    Q_PROPERTY(bool isCollapsed MEMBER isCollapsed NOTIFY changed)
    Q_PROPERTY(bool editMode MEMBER editMode NOTIFY changed)
    Q_PROPERTY(zavvo::ObjectList* fields MEMBER fields CONSTANT)

public:
    /// Binds the row to a variable of its kind.
    virtual void Init(VariableBehavior& variable);
    VariableBehavior* GlobalBehavior() const { return globalBehavior; }
    QString ParameterName() const { return name; }

    /// Takes the collapsed state from the variable, which keeps it.
    void SetCollapseUncollapse();
    Q_INVOKABLE void CollapseUnCollapse();
    /// Shows or hides the rename and delete buttons.
    void EditMode(bool on);
    Q_INVOKABLE void DeleteClick();
    Q_INVOKABLE void EditClick();

signals:
    void changed();

protected:
    void OnCreate() override;

    /// Under the fields so far. It hides with `parent`.
    template <class Field> Field& AddField(Node& parent) {
        Field& field = AddWidget<Field>(parent);
        fields->Append(field);
        return field;
    }

    /// What collapsing hides.
    Handle<Node> content;

private:
    void ParameterTypeChanged(int index);

    ObjectList* fields = new ObjectList(this);
    Handle<PropertyList> typeList;
    Handle<VariableBehavior> globalBehavior;
    QString name;
    int paramType = 0;
    bool isCollapsed = false;
    bool editMode = false;
    bool binding = false;
};

/// Whether the project's leaderboard takes its score from this variable.
bool IsLeaderboardSource(const VariableBehavior& variable);

} // namespace zavvo
