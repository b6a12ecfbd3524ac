#pragma once

#include "runtime/behaviour/KnownClasses.h"
#include "runtime/behaviour/ZBehavior.h"

namespace zavvo {

class SpriteRenderer;
namespace Firmata {
class Arduino;
}

/// The picture of a board's condition or action: they exist once per pin, and each family of them shares one.
std::string_view BoardMethodChip(std::string_view method);

/// An Arduino Uno: its pins as conditions and actions. The board's picture shows only while editing.
class ZArduinoBehavior final : public ZBehavior {
public:
    static constexpr BehaviorDeclaration Declaration{.className = KnownClasses::Board,
                                                     .name = "Arduino",
                                                     .version = {1, 0, 0},
                                                     .attributes = Hidden,
                                                     .chipIcon = "GUIElements/B_ArduinoUNO",
                                                     .methodChip = &BoardMethodChip};

    void RuntimeToggledLogic() override;
    void OnDestroy() override;

private:
    void BehaviorSetup() override;
    void AddDigitalPin(int pin);
    void AddAnalogPort(int port);
    /// Offered in the editor when `listed`; otherwise it runs only for the sentences and documents that name it.
    template <class Method>
    void AddEntry(bool listed, bool isCondition, Symbol name, ZProperty descriptor, Method method);
    void AddGetPin(int pin, bool listed);
    /// Whether the board's reading is below `vol` (for a negative `equ`), equal to it (0) or above it.
    using Test = std::function<bool(ZArduinoBehavior&, float vol, int equ)>;
    /// "FAMILYLessThanNUMBER" and its two sisters, which pass `test` their argument and how to compare with it.
    void AddComparisons(std::string_view family, int number, const std::shared_ptr<const EditorHints>& range,
                        bool listed, Test test);
    void AddAnalogWrites(int pin, Symbol setLabel, bool listed);
    void AddSetMode(int pin, std::shared_ptr<const EditorHints> modes);
    void AddSetPin(int pin);

    Task ArduinoSetup();
    void ShowBoard();

    bool IsConnected();
    bool DigitalRead(int pin, const std::string& level) const;
    void DigitalWrite(int pin, const std::string& level);
    void AnalogWrite(int pin, float value);
    /// Whether the channel's last report is below `vol` (for a negative `equ`), equal to it (0) or above it.
    bool AnalogRead(int pin, float vol, int equ) const;
    /// Clocks the whole part of `val` into a shift register on pin 12, clocked by pin 9, highest bit first.
    void ShiftOutRight12(float val);
    void SetMode(int pin, const std::string& mode);

    Handle<Firmata::Arduino> arduinoController;
    Handle<SpriteRenderer> rend;
    TaskHandle setupTask;
    /// The client has been handed to the connection manager.
    bool isInit = false;
    bool lastState = false;
};

} // namespace zavvo
