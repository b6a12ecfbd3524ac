#pragma once

#include "editor/inspector/InspectorView.h"
#include "editor/inspector/classes/ClassItem.h"
#include "runtime/infra/Singletons.h"
#include "ui/stack/ObjectList.h"
#include "ui/widgets/ToggleGroupState.h"

#include <QPointer>

namespace zavvo {

class AudioManager;

/// The Classes tab: chooses the selected object's class, and creates, renames and deletes the scene's classes. Each
/// command is one undo step.
class ClassesManager final : public QObject, public LocalSingletonBehaviour<ClassesManager>, public InspectorView {
    Q_OBJECT
    Q_PROPERTY(zavvo::ClassItem* defaultClass MEMBER defaultClass CONSTANT)
    Q_PROPERTY(zavvo::ObjectList* classItems MEMBER classItems CONSTANT)
    Q_PROPERTY(bool editMode MEMBER editMode NOTIFY changed)
    /// The name field, Save and Cancel show in place of the other buttons.
    Q_PROPERTY(bool naming MEMBER naming NOTIFY changed)
    /// The class that is being renamed; empty while a new one is named.
    Q_PROPERTY(QString renamed READ Renamed NOTIFY changed)
    /// A member of a linked group has no class.
    Q_PROPERTY(bool canJoin MEMBER canJoin NOTIFY changed)
    Service<AudioManager> audio;

public:
    /// Makes the rows anew, since undo, redo and loading replace the classes.
    void Init(ZSceneObject& object) override;

    Q_INVOKABLE void CreateNewClick();
    Q_INVOKABLE void EditClick() { SetEditMode(!editMode); }
    Q_INVOKABLE void EditClass(zavvo::ClassItem* group);
    Q_INVOKABLE void DeleteClass(zavvo::ClassItem* group);
    /// A name that is taken changes nothing.
    Q_INVOKABLE void SaveClick(const QString& text);
    Q_INVOKABLE void CancelClick() { SetNaming(false, nullptr); }

    QString Renamed() const { return editRow ? editRow->Text() : QString(); }

signals:
    void changed();

private:
    void DoAwake() override { Enlist(*defaultClass); }
    void Enlist(ClassItem& row);
    ClassItem& AddRow(const std::string& name);
    void RemoveRow(ClassItem& row);
    void ShowClassOfObject();
    void SetEditMode(bool on);
    void SetNaming(bool on, ClassItem* row);
    QList<ClassItem*> Rows() const;

    ToggleGroupState Group;
    ClassItem* defaultClass = new ClassItem({}, this);
    ObjectList* classItems = new ObjectList(this);
    /// The row that is being renamed.
    QPointer<ClassItem> editRow;
    Handle<ZSceneObject> selectedObj;
    bool editMode = false;
    bool naming = false;
    bool canJoin = true;
};

} // namespace zavvo
