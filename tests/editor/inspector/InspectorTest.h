#pragma once

#include "editor/inspector/InspectorManager.h"
#include "runtime/behaviour/ZBaseBehavior.h"
#include "support/screen/EditorTest.h"

namespace zavvo {

class InspectorTest : public EditorTest {
protected:
    /// Selects the object and clicks the tab.
    void Open(ZSceneObject& object, const QString& tab) {
        Editor().SetSelectedObject(nullptr);
        Select(object);
        ui.Click("TabsPanel/" + tab);
    }
    void Choose(const QString& list, const QString& entry) {
        ui.Click(list + "/list");
        ui.Click(entry);
        ui.Settle();
    }
    /// Types into a field and presses Enter.
    void Enter(const QString& field, const QString& text) {
        ui.Fill(field, text);
        ui.Key(Qt::Key_Return);
    }
    ZSceneObject& PlaceFox() { return PlacePicture("emojiFox", "Fox", {-1, 0}); }
};

} // namespace zavvo
