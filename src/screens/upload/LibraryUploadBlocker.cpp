#include "screens/upload/LibraryUploadBlocker.h"

#include "ui/windows/WindowManager.h"

namespace zavvo {

void LibraryUploadBlocker::Show() {
    SetPercent(0);
    WindowManager::I().OpenWindow(WindowName, {.force = true});
}

void LibraryUploadBlocker::Hide() {
    WindowManager::I().CloseWindow(WindowName, {.force = true});
}

void LibraryUploadBlocker::SetPercent(int value) {
    percent = value;
    emit changed();
}

} // namespace zavvo
