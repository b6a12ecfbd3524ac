#pragma once

#include "hardware/firmata/Arduino.h"
#include "runtime/infra/Singletons.h"

#include <QObject>

namespace zavvo {

class BluetoothAdapter;

namespace Uploader {
class BackgroundUpload;
}

/// The status button of a game that holds a board. It has the user pick a device, waits for the board to answer, checks
/// that it is an Uno with our firmware, and opens a panel about whatever is wrong.
class ArduinoConnectionManager final : public QObject, public LocalSingletonBehaviour<ArduinoConnectionManager> {
    Q_OBJECT
    Q_PROPERTY(bool shown READ HasClient NOTIFY changed)
    Q_PROPERTY(bool onTop MEMBER onTop NOTIFY changed)
    Q_PROPERTY(int status READ Status NOTIFY changed)
    Q_PROPERTY(int angle MEMBER angle NOTIFY changed)

public:
    enum class ArduinoState { Offline, Connecting, Online };

    ArduinoConnectionManager();
    ~ArduinoConnectionManager() override;

    /// Takes the client over, and asks the user for a device.
    void Init(Firmata::Arduino* arduino);
    void Reinit();
    /// Closes the client and hides the button.
    void Deinit();
    bool HasClient() const { return arduinoController != nullptr; }
    ArduinoState State() const { return state; }

    void MoveOnTop();
    void MoveToBack();

    Q_INVOKABLE void ShowPanel();
    void HandleOnDevicePicked(const std::string& device);
    void Connect(const std::string& port);
    void Cancel();
    static void OpenBrowser();
    /// The port name that the panel for typing one starts from.
    static std::string GuessName() { return "COM3"; }
    /// Flashes our firmware through the port that was picked last, on a thread of its own, while the upload panel
    /// shows how far it is. Then asks for the board again, or says that the upload failed.
    void UploadSketch();
    bool IsUploading() const { return upload != nullptr; }
    /// From 0 to 1; 0 while the board has not answered yet.
    float UploadProgress() const;

signals:
    void changed();

private:
    void OnPhysicsStep() override { CheckConnection(); }
    void DoDestroy() override;

    int Status() const { return static_cast<int>(state); }
    void SetState(ArduinoState value);
    Firmata::Arduino* WatchedClient() const;
    void CheckConnection();
    void HandleOnDeviceOff();
    /// Ends the wait and tells the user why the port would not open.
    void ConnectionFailed(const SerialError& error);

    Task WaitForTimeout();
    void StopWaiting();
    void CapabilitiesReceived(const std::vector<Firmata::Arduino::Pin>& pins);
    void SketchVersionReceived(int majorVersion, int minorVersion);
    void StopBoardCheck();
    Task Rotate();
    Task FinishUpload();

    Handle<Firmata::Arduino> arduinoController;
    std::unique_ptr<BluetoothAdapter> adapter;
    std::unique_ptr<Uploader::BackgroundUpload> upload;
    ArduinoState state = ArduinoState::Offline;
    TaskHandle waiting;
    TaskHandle rotating;
    /// The wait and the board check each start once for every `Init`.
    bool isTimeoutSet = false;
    bool isRequestSended = false;
    /// The user has picked a device, which has not answered yet.
    bool startProgress = false;
    bool shouldStop = false;
    bool onTop = false;
    /// Of the button's icon, in degrees clockwise.
    int angle = 0;
};

} // namespace zavvo
