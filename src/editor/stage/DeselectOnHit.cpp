/*
 * Clears the selection on each press and pairs presses by time to toggle the grid, while drags are
 * handed to the editor camera.
 */
#include "editor/stage/DeselectOnHit.h"

#include "editor/stage/EditorCameraBehavior.h"
#include "editor/stage/EditorController.h"
#include "engine/Time.h"
#include "platform/system/Device.h"

namespace zavvo {

DeselectOnHit::DeselectOnHit(EditorController& editor) : editorManager(&editor) {}

void DeselectOnHit::OnPointerDown() {
    // A quarter of a second, counted from the frame after the first press.
    const double doubleTapTime = 0.25 + Time::UnscaledDelta();
    editorManager->SetSelectedObject(nullptr);
    // Stores this press as the possible first of a new pair and yields the one before, if any.
    const std::optional<double> first = std::exchange(lastTap, Time::UnscaledNow());
    if (first && *lastTap - *first <= doubleTapTime) {
        editorManager->EditorCamera().ToggleGrid();
        // Without this a quick third press would toggle the grid again.
        ForgetTap();
    }
}

void DeselectOnHit::OnBeginDrag(QPointF from) {
    ForgetTap();
    if (!Device::Current().IsMobile())
        editorManager->EditorCamera().BeginPan(from);
}

void DeselectOnHit::OnEndDrag() {
    editorManager->EditorCamera().EndPan();
}

} // namespace zavvo
