/*
 * Opens and closes the progress cover by force, setting the percentage to zero first so that no
 * old figure shows.
 */
#include "screens/upload/LibraryUploadBlocker.h"

#include "ui/windows/WindowManager.h"

namespace zavvo {

void LibraryUploadBlocker::Show() {
    SetPercent(0);
    windows->OpenWindow(WindowName, {.force = true});
}

void LibraryUploadBlocker::Hide() {
    windows->CloseWindow(WindowName, {.force = true});
}

void LibraryUploadBlocker::SetPercent(int value) {
    percent = value;
    emit changed();
}

} // namespace zavvo
