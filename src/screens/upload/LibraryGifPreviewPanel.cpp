/*
 * Shows a GIF in a window sized to its first frame. The still frame is put up before the window
 * opens, and the player's frames then replace it through the same event.
 */
#include "screens/upload/LibraryGifPreviewPanel.h"

#include "screens/upload/LibraryUploadGifPanel.h"
#include "services/gif/GifPlayer.h"
#include "ui/windows/WindowManager.h"

namespace zavvo {
namespace {

int WindowSide(int gifSide) {
    // A side of 100 gives 550, 500 gives 700, and 900 gives 1024.
    return std::clamp(gifSide + 200, 550, 1024);
}

} // namespace

void LibraryGifPreviewPanel::OnCreate() {
    DialogWindow::OnCreate();
    gifPlayer = &GetNode().AddComponent<GifPlayer>();
    gifPlayer->PlayAfterLoad = true;
    gifPlayer->OverrideTimeScale = true;
    gifPlayer->FrameShown.Subscribe(this, [this](const TexturePtr& frame) {
        picture = QVariant::fromValue(frame);
        emit frameShown();
    });
}

void LibraryGifPreviewPanel::Show(std::string_view gifBytes) {
    const TexturePtr first = LibraryUploadGifPanel::FirstFrame(gifBytes);
    if (!first)
        return;
    size = {WindowSide(first->Width()), WindowSide(first->Height())};
    emit sizeChanged();
    // Raising the player's own event runs the subscriber from OnCreate, which sets `picture`.
    gifPlayer->FrameShown(first);
    windows->OpenWindow(WindowName, {.force = true});
    gifPlayer->LoadFromBytes(gifBytes);
}

} // namespace zavvo
