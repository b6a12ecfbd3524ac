#pragma once

/// The names that the window manager knows the board's panels by.
namespace zavvo::BoardWindows {

inline constexpr const char* Picker = "ArduinoDevicePicker";
inline constexpr const char* Connect = "ArduinoConnectPanel";
inline constexpr const char* Waiting = "ArduinoWaitPanel";
inline constexpr const char* DeviceOff = "ArduinoDeviceOffPanel";
inline constexpr const char* Compability = "ArduinoCompabilityPanel";
inline constexpr const char* Upload = "ArduinoUploadPanel";
inline constexpr const char* Off = "ArduinoOffPanel";
inline constexpr const char* On = "ArduinoOnPanel";
/// Refuses a second board.
inline constexpr const char* Drop = "ArduinoDropPanel";

} // namespace zavvo::BoardWindows
