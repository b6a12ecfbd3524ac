/*
 * Remembers when the last press on empty space came, to recognise a double tap, and passes drags
 * to the camera as pans.
 */
#include "editor/stage/ZDeselectOnHit.h"

#include "editor/stage/ZEditorCameraBehavior.h"
#include "editor/stage/ZEditorManager.h"
#include "engine/Time.h"
#include "platform/system/Device.h"

namespace zavvo {

ZDeselectOnHit::ZDeselectOnHit(ZEditorManager& editor) : editorManager(&editor) {}

void ZDeselectOnHit::OnPointerDown() {
    // A quarter of a second, counted from the frame after the first press.
    const double doubleTapTime = 0.25 + Time::UnscaledDelta();
    editorManager->SetSelectedObject(nullptr);
    // The new time replaces the old one even when it came too late: with presses at 0, 0.5 and 0.7
    // seconds, the last two make the pair.
    const std::optional<double> first = std::exchange(lastTap, Time::UnscaledNow());
    if (first && *lastTap - *first <= doubleTapTime) {
        editorManager->EditorCamera().ToggleGrid();
        ForgetTap();
    }
}

void ZDeselectOnHit::OnBeginDrag(QPointF from) {
    ForgetTap();
    if (!Device::Current().IsMobile())
        editorManager->EditorCamera().BeginPan(from);
}

void ZDeselectOnHit::OnEndDrag() {
    editorManager->EditorCamera().EndPan();
}

} // namespace zavvo
