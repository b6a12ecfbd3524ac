/*
 * Tracks whether a drag is over the bin; coming back before the delayed Leave has run stops it, so
 * the flag stays set.
 */
#include "editor/stage/Trash.h"

namespace zavvo {

void Trash::Show(bool show) {
    shown = show;
    over = over && !show;
    emit changed();
}

void Trash::FollowPointer(QPointF point) {
    if (shown && area.contains(point)) {
        leaving.Stop();
        over = true;
        emit changed();
    } else if (over && !leaving.IsRunning()) {
        leaving = StartTask(Leave());
    }
}

Task Trash::Leave() {
    co_await Wait::NextFrame();
    over = false;
    emit changed();
}

} // namespace zavvo
