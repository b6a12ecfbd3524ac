#include "hardware/board/ArduinoPanel.h"

#include "hardware/board/ArduinoConnectionManager.h"
#include "ui/options/Help.h"
#include "ui/windows/WindowManager.h"

namespace zavvo {

void ArduinoPanel::OnEnable() {
    const Firmata::Arduino* client = Firmata::Arduino::instance;
    port = client ? QString::fromStdString(client->PortName) : QString();
    hasHelp = Help::Inited();
    uploading = false;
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
    Cancel();
    ArduinoConnectionManager::I().Reinit();
}

void ArduinoPanel::OpenBrowser() {
    ArduinoConnectionManager::OpenBrowser();
}

void ArduinoPanel::UploadSketch() {
    if (std::exchange(uploading, true))
        return;
    emit changed();
    // The upload closes this window, which would end a task of its own.
    ArduinoConnectionManager::I().StartTask(UploadOnceDrawn());
}

Task ArduinoPanel::UploadOnceDrawn() {
    // Nothing is drawn during the upload, so the panel has to say so first.
    co_await Wait::RealSeconds(0.2f);
    Close();
    ArduinoConnectionManager::I().UploadSketch();
}

} // namespace zavvo
