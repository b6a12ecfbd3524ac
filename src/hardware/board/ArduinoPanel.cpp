/*
 * Mirrors the connection manager's upload progress for a panel and forwards its buttons to the
 * manager. The port name and the help flag are read once per enabling, while the upload is polled
 * each frame.
 */
#include "hardware/board/ArduinoPanel.h"

#include "hardware/board/ArduinoConnectionManager.h"
#include "ui/options/Help.h"
#include "ui/windows/WindowManager.h"

namespace zavvo {

void ArduinoPanel::OnEnable() {
    const Firmata::Arduino* client = Firmata::Arduino::instance;
    port = client ? QString::fromStdString(client->PortName) : QString();
    hasHelp = Help::Inited();
    ShowUpload();
    // Needed even after ShowUpload, which stays silent when the upload figures are unchanged
    // although the port may differ.
    emit changed();
}

void ArduinoPanel::OnFrame() {
    ShowUpload();
}

void ArduinoPanel::ShowUpload() {
    const ArduinoConnectionManager* manager =
        ArduinoConnectionManager::Inited() ? ArduinoConnectionManager::Instance() : nullptr;
    const bool now = manager && manager->IsUploading();
    const double share = now ? manager->UploadProgress() : 0;
    if (uploading == now && progress == share)
        return;
    uploading = now;
    progress = share;
    emit changed();
}

void ArduinoPanel::Close() {
    windows->CloseWindow(window.toStdString(), {.force = true});
}

void ArduinoPanel::Cancel() {
    ArduinoConnectionManager::I().Cancel();
    Close();
}

void ArduinoPanel::ChooseDevice() {
    // Disconnects and closes this panel before Reinit opens the picker.
    Cancel();
    ArduinoConnectionManager::I().Reinit();
}

void ArduinoPanel::OpenBrowser() {
    ArduinoConnectionManager::OpenBrowser();
}

void ArduinoPanel::UploadSketch() {
    // This panel may close for the one that shows the upload.
    ArduinoConnectionManager::I().UploadSketch();
    ShowUpload();
}

} // namespace zavvo
