/*
 * Adds the connection manager and the board's windows to the scene. The status windows share one
 * panel class, so each name is given twice: to register the window and to tell the panel which one
 * it is.
 */
#include "hardware/board/Board.h"

#include "hardware/board/ArduinoConnectPanel.h"
#include "hardware/board/ArduinoConnectionManager.h"
#include "hardware/board/ArduinoDevicePicker.h"
#include "hardware/board/ArduinoPanel.h"
#include "hardware/board/BoardWindows.h"
#include "ui/windows/WindowManager.h"

namespace zavvo {

void AddBoardPanels() {
    using namespace BoardWindows;
    AddPanel<ArduinoConnectionManager>();
    AddWindow<ArduinoDevicePicker>(Picker, Tier::Dialogs, WindowClips::Pop());
    AddWindow<ArduinoConnectPanel>(Connect, Tier::Dialogs, WindowClips::Pop());
    for (const char* name : {Waiting, DeviceOff, Compability, Upload, Off, On, Drop})
        AddWindow<ArduinoPanel>(name, Tier::Dialogs, WindowClips::Pop(), name);
}

} // namespace zavvo
