/*
 * Keeps one toggle row per scene class and turns clicks into edits of the selected object or of
 * the class list. Init rebuilds the rows, and clicking one gives its name to the object. Creating
 * and renaming share one path: SetNaming stores the row to rename, or null for a new class, and
 * SaveClick branches on that.
 */
#include "editor/inspector/classes/ClassesManager.h"

#include "editor/inspector/Edits.h"
#include "runtime/scene/BaseEnvironmentManager.h"
#include "services/audio/AudioManager.h"

namespace zavvo {
namespace {

BaseEnvironmentManager& Scene() {
    return BaseEnvironmentManager::I();
}

} // namespace

void ClassesManager::Init(ZSceneObject& object) {
    selectedObj = &object;
    canJoin = !Scene().groupManager.IsObjectGrouped(&object);
    for (ClassItem* row : Rows())
        RemoveRow(*row);
    for (const auto& objectClass : Scene().Classes().All())
        AddRow(objectClass.name.Text());
    ShowClassOfObject();
    // Ends any naming left from the previous object, and its changed signal also publishes the new
    // canJoin.
    CancelClick();
}

void ClassesManager::Enlist(ClassItem& row) {
    row.SetGroup(&Group);
    row.onToggleClick.Subscribe(
        this, [this, &row] { Edits::AsOneUndoStep([&] { selectedObj->SetClass(row.GroupName()); }); });
}

ClassItem& ClassesManager::AddRow(const std::string& name) {
    auto* row = new ClassItem(name, this);
    Enlist(*row);
    row->EditMode(editMode);
    classItems->Append(*row);
    return *row;
}

void ClassesManager::RemoveRow(ClassItem& row) {
    row.SetGroup(nullptr);
    classItems->Remove(row);
    // Deferred to the event loop, so a row that is still handling a call is not destroyed under
    // it.
    row.deleteLater();
}

QList<ClassItem*> ClassesManager::Rows() const {
    QList<ClassItem*> rows;
    for (QObject* row : classItems->Items())
        rows.append(static_cast<ClassItem*>(row));
    return rows;
}

// An object whose class has no row, or no object at all, falls back to the default row.
void ClassesManager::ShowClassOfObject() {
    const QList<ClassItem*> rows = Rows();
    const auto found = std::ranges::find(rows, selectedObj ? selectedObj->Class().Text() : "", &ClassItem::GroupName);
    (found == rows.end() ? defaultClass : *found)->Set(true);
}

void ClassesManager::SetEditMode(bool on) {
    editMode = on;
    for (ClassItem* row : Rows())
        row->EditMode(on);
    emit changed();
}

void ClassesManager::SetNaming(bool on, ClassItem* row) {
    naming = on;
    editRow = row;
    // Naming switches edit mode off, and so does losing the last class: with editing on, deleting
    // one of three rows keeps it on, while deleting the only row ends it.
    SetEditMode(editMode && !on && classItems->Count() > 0);
}

void ClassesManager::CreateNewClick() {
    SetNaming(true, nullptr);
}

void ClassesManager::EditClass(ClassItem* group) {
    SetNaming(true, group);
}

void ClassesManager::SaveClick(const QString& text) {
    const std::string name = text.toStdString();
    if (name.empty() || !naming)
        return;
    Edits::AsOneUndoStep([&] {
        if (editRow) {
            if (Scene().Classes().RenameClass(editRow->GroupName(), name))
                editRow->SetGroupName(name);
        } else if (Scene().Classes().AddObjectClass(name)) {
            AddRow(name);
            selectedObj->SetClass(name);
        }
        audio->PlaySound(UiSound::Added);
    });
    ShowClassOfObject();
    CancelClick();
}

void ClassesManager::DeleteClass(ClassItem* group) {
    if (!group)
        return;
    Edits::AsOneUndoStep([&] { Scene().Classes().RemoveObjectClass(group->GroupName()); });
    RemoveRow(*group);
    ShowClassOfObject();
    CancelClick();
}

} // namespace zavvo
