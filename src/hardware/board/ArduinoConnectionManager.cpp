/*
 * Polls the board's client on each physics step and turns what it finds into a state, windows and
 * further requests. A picked or typed device goes through Connect; CheckConnection then moves to
 * Connecting and starts the wait, or to Online and asks the board for its pins. The answers pass
 * through CapabilitiesReceived and SketchVersionReceived, which open a window if the board does
 * not fit. Init has to come first, since Connect does nothing without a held client. An upload
 * runs with the client disconnected and leads back to Reinit if it succeeds.
 */
#include "hardware/board/ArduinoConnectionManager.h"

#include "hardware/board/BoardWindows.h"
#include "hardware/uploader/BackgroundUpload.h"
#include "platform/Log.h"
#include "platform/files/Paths.h"
#include "platform/serial/BluetoothAdapter.h"
#include "platform/serial/SerialPort.h"
#include "ui/dialogs/MessagePanel.h"
#include "ui/options/Help.h"
#include "ui/windows/WindowManager.h"

namespace zavvo {
namespace {

using Firmata::Arduino;

constexpr int ConnectionTries = 10;
constexpr float TimeoutSeconds = 20;
constexpr std::size_t UnoPinCount = 20;
constexpr std::pair FirmwareVersion(2, 5);
constexpr int DegreesPerStep = 5;

void Open(const char* window, bool modal = false) {
    WindowManager::I().OpenWindow(window, {.modal = modal});
}

// Unlike Open, checks that there is a window manager, so clean-up such as Deinit can run without
// one.
void Close(const char* window) {
    if (WindowManager::Inited())
        WindowManager::I().CloseWindow(window, {.force = true});
}

} // namespace

// Defined here, like the destructor, because the header only forward-declares the types that the
// unique_ptr members own.
ArduinoConnectionManager::ArduinoConnectionManager() = default;
ArduinoConnectionManager::~ArduinoConnectionManager() = default;

void ArduinoConnectionManager::Init(Arduino* arduino) {
    // An earlier wait and board check end before their flags are cleared; CheckConnection can then
    // start both again for this client.
    StopWaiting();
    StopBoardCheck();
    isTimeoutSet = isRequestSended = false;
    arduinoController = arduino;
    // Init may run again with the same client, as Reinit does, so the old handler goes before the
    // new one is added.
    arduino->ConnectionFailed.Unsubscribe(this);
    arduino->ConnectionFailed.Subscribe(this, [this](const SerialError& error) { ConnectionFailed(error); });
    emit changed();

    if (!adapter) {
        adapter = std::make_unique<BluetoothAdapter>();
        adapter->deviceOff = [this](const std::string&) { HandleOnDeviceOff(); };
    }
    BluetoothAdapter::Enable();
    Open(BoardWindows::Picker);
}

void ArduinoConnectionManager::Reinit() {
    if (Arduino::instance)
        Init(Arduino::instance);
}

void ArduinoConnectionManager::Deinit() {
    if (!arduinoController)
        return;
    Cancel();
    // Cleared after Cancel, which needs it to disconnect the client. The wait window is not in the
    // list below because Cancel has already closed it.
    arduinoController = nullptr;
    using namespace BoardWindows;
    // Connect is qualified because the bare name would mean this class's method here.
    for (const char* window : {Picker, BoardWindows::Connect, DeviceOff, Compability, Upload, Off, On})
        Close(window);
    emit changed();
}

void ArduinoConnectionManager::DoDestroy() {
    // The windows go with the scene, but the client outlives it.
    if (arduinoController)
        arduinoController->Disconnect();
    adapter.reset();
}

void ArduinoConnectionManager::MoveOnTop() {
    onTop = true;
    if (Panel* panel = GetNode().GetComponent<Panel>())
        panel->Raise();
    emit changed();
}

void ArduinoConnectionManager::MoveToBack() {
    onTop = false;
    emit changed();
}

// While connecting, a press only sets the icon turning, and does not start a second turn over a
// running one. Otherwise it opens the panel for the current state.
void ArduinoConnectionManager::ShowPanel() {
    if (state != ArduinoState::Connecting)
        Open(state == ArduinoState::Online ? BoardWindows::On : BoardWindows::Off, true);
    else if (!rotating.IsRunning())
        rotating = StartTask(Rotate());
}

void ArduinoConnectionManager::HandleOnDevicePicked(const std::string& device) {
    // Until the port is open, this flag alone makes WatchedClient return the client; without it
    // the state would stay Offline and no wait would start. It is set before Connect so that a
    // failure during that call can still clear it through Cancel.
    startProgress = true;
    Connect(device);
}

void ArduinoConnectionManager::HandleOnDeviceOff() {
    if (!arduinoController)
        return;
    Cancel();
    Open(BoardWindows::DeviceOff);
}

void ArduinoConnectionManager::Connect(const std::string& port) {
    if (!arduinoController || port.empty())
        return;
    arduinoController->PortName = port;
    arduinoController->SetEnabled(true);
    arduinoController->Connect();
}

void ArduinoConnectionManager::ConnectionFailed(const SerialError& error) {
    // A device that is not there is reported as switched off.
    if (error.kind == SerialError::Kind::Gone)
        return;
    // Ends the wait first, so its window does not stay beside the message and its task does not
    // try the port again.
    Cancel();
    using enum SerialError::Kind;
    MessagePanel::Show("Arduino Error",
                       error.kind == Forbidden ? "dsc_arduino_forbidden"
                       : error.kind == Refused ? "dsc_arduino_busy"
                                               : "dsc_arduino_not_comm",
                       {.hint = error.what()});
}

void ArduinoConnectionManager::Cancel() {
    StopWaiting();
    if (arduinoController)
        arduinoController->Disconnect();
}

void ArduinoConnectionManager::OpenBrowser() {
    if (Help::Inited())
        Help::I().LoadArduino();
}

void ArduinoConnectionManager::UploadSketch() {
    // The upload object doubles as the busy flag: a second call does nothing until FinishUpload
    // has reset it.
    if (!Arduino::instance || upload)
        return;
    StopWaiting();
    // The client lets go of the port before the uploader is given the same one.
    Arduino::instance->Disconnect();
    upload = std::make_unique<Uploader::BackgroundUpload>(
        Uploader::SketchUploaderOptions{.FileName = Paths::Share() / "NubiSketch.hex",
                                        .PortName = Arduino::instance->PortName,
                                        .ArduinoModel = Uploader::ArduinoModel::UnoR3});
    Close(BoardWindows::Off);
    Open(BoardWindows::Upload);
    StartTask(FinishUpload());
}

float ArduinoConnectionManager::UploadProgress() const {
    return upload ? upload->Progress() : 0;
}

Task ArduinoConnectionManager::FinishUpload() {
    co_await Wait::Until([this] { return upload->IsDone(); });
    // The text is copied out before the object that reports it is destroyed.
    const std::string error = upload->Error();
    upload.reset();
    Close(BoardWindows::Upload);
    if (!error.empty()) {
        // The child is told what to do; the bootloader's words are for whoever reads the log.
        Log::Warning("The firmware was not uploaded: {}", error);
        co_return MessagePanel::Show("lbl_arduino_upload_failed", "dsc_arduino_upload_failed");
    }
    // Reached only after a successful upload; it opens the picker again, and the new Init allows
    // another check of pins and version.
    Reinit();
}

void ArduinoConnectionManager::SetState(ArduinoState value) {
    if (std::exchange(state, value) != value)
        emit changed();
}

// Prefers the held client and falls back on the shared instance. One that is neither open nor just
// picked counts as none, which CheckConnection shows as Offline.
Arduino* ArduinoConnectionManager::WatchedClient() const {
    for (Arduino* client : {arduinoController.Get(), Arduino::instance.Get()}) {
        if (client && (client->IsOpen() || startProgress))
            return client;
    }
    return nullptr;
}

void ArduinoConnectionManager::CheckConnection() {
    const Arduino* client = WatchedClient();
    if (!client) {
        SetState(ArduinoState::Offline);
        shouldStop = true;
    } else if (client->Connected) {
        SetState(ArduinoState::Online);
        shouldStop = true;
        // The held client is tested first, so the flag stays unset when only the shared instance
        // is connected, and the request can still go out later.
        if (arduinoController && !std::exchange(isRequestSended, true)) {
            Log::Info("Send board request");
            arduinoController->CapabilitiesReceived.Subscribe(this,
                                                              [this](const auto& pins) { CapabilitiesReceived(pins); });
            arduinoController->queryCapabilities();
        }
    } else {
        SetState(ArduinoState::Connecting);
        // Later steps in the Connecting state find the flag set and leave the running wait alone.
        if (!std::exchange(isTimeoutSet, true)) {
            shouldStop = false;
            waiting = StartTask(WaitForTimeout());
        }
    }
}

Task ArduinoConnectionManager::WaitForTimeout() {
    co_await Wait::PhysicsStep();
    Open(BoardWindows::Waiting);
    // Runs for tries 0 to 10, so a silent board gets eleven waits of 20 seconds, 220 in all, with
    // the connection reopened after each. CheckConnection sets Online meanwhile, which ends the
    // inner loop early.
    for (int tries = 0; tries <= ConnectionTries; ++tries) {
        for (float timer = 0; timer < TimeoutSeconds && state != ArduinoState::Online; timer += Time::Delta())
            co_await Wait::NextFrame();
        if (state == ArduinoState::Online || !arduinoController)
            break;
        arduinoController->Disconnect();
        arduinoController->Connect();
    }
    StopWaiting();
}

void ArduinoConnectionManager::StopWaiting() {
    startProgress = false;
    Close(BoardWindows::Waiting);
    waiting.Stop();
}

// Unsubscribes first, so one answer is handled per request. A board with another pin count is not
// asked for its version.
void ArduinoConnectionManager::CapabilitiesReceived(const std::vector<Arduino::Pin>& pins) {
    StopBoardCheck();
    if (pins.size() != UnoPinCount)
        return Open(BoardWindows::Compability);
    arduinoController->VersionDataReceived.Subscribe(
        this, [this](int majorVersion, int minorVersion) { SketchVersionReceived(majorVersion, minorVersion); });
    arduinoController->reportVersion();
}

void ArduinoConnectionManager::SketchVersionReceived(int majorVersion, int minorVersion) {
    StopBoardCheck();
    // Needs an exact match: 2.3 and 2.6 both open the upload window, and only 2.5 passes.
    if (std::pair(majorVersion, minorVersion) != FirmwareVersion)
        Open(BoardWindows::Upload);
}

void ArduinoConnectionManager::StopBoardCheck() {
    if (!Arduino::instance)
        return;
    Arduino::instance->CapabilitiesReceived.Unsubscribe(this);
    Arduino::instance->VersionDataReceived.Unsubscribe(this);
}

Task ArduinoConnectionManager::Rotate() {
    // Finishes the turn after shouldStop is set, so the icon comes to rest upright: stopped at
    // 350, it still goes through 355 to 0. The step has to divide 360, or the angle could miss 0.
    while (!shouldStop || angle != 0) {
        angle = (angle + DegreesPerStep) % 360;
        emit changed();
        co_await Wait::PhysicsStep();
    }
}

} // namespace zavvo
