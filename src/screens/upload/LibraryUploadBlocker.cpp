#include "screens/upload/LibraryUploadBlocker.h"

#include "ui/windows/QVL_WindowManager.h"

namespace zavvo {

void LibraryUploadBlocker::Show() {
    SetPercent(0);
    QVL_WindowManager::I().OpenWindow(WindowName, {.force = true});
}

void LibraryUploadBlocker::Hide() {
    QVL_WindowManager::I().CloseWindow(WindowName, {.force = true});
}

void LibraryUploadBlocker::SetPercent(int value) {
    percent = value;
    emit changed();
}

} // namespace zavvo
