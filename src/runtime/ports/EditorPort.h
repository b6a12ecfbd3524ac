#pragma once

#include "runtime/ports/Port.h"

namespace zavvo {

class Camera;
class Node;
class ZSceneObject;

/// What the scene manager needs of the editor's stage. It is only called in the editor scene.
class EditorPort : public Port<EditorPort> {
public:
    /// Puts the toolbar in its first state.
    virtual void InitialState() {}
    /// Null clears the selection.
    virtual void SetSelectedObject(ZSceneObject* /*object*/) {}
    /// Lets a click select a newly placed object.
    virtual void MakeClickable(Node& /*object*/) {}
    /// Called for every property change of every object in edit mode, so it should only note that a refresh is due.
    virtual void RefreshManipulator() {}
    /// `object` went from one camera to another; the gizmo follows if that is the selected one.
    virtual void SelectedObjectLayerChange(Node& /*object*/, Camera& /*from*/, Camera& /*to*/) {}
    /// Does what the play and stop button does.
    virtual void ToggleRunTime() {}
    /// A button that is not enabled is also greyed.
    virtual void SetStopButtonEnabled(bool /*enabled*/) {}
};

} // namespace zavvo
