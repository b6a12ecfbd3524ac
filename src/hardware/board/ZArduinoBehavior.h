#pragma once

#include "runtime/behaviour/ZBehavior.h"

namespace zavvo {

class SpriteRenderer;
namespace Pinfolk {
class Arduino;
}

/// An Arduino Uno: its pins as conditions and actions. The board's picture shows only while editing.
class ZArduinoBehavior final : public ZBehavior {
public:
    void RuntimeToggledLogic() override;
    void OnDestroy() override;

private:
    void BehaviorSetup() override;
    void AddDigitalPin(int pin);
    void AddAnalogPort(int port);
    /// What a comparison reads from the board whose condition it is.
    using Reading = std::function<float(ZArduinoBehavior&)>;
    /// "FAMILYLessThanNUMBER" and its two sisters, which compare what `read` gives with their argument.
    void AddComparisons(std::string_view family, int number, std::shared_ptr<const ZProperty::Options> range,
                        Reading read);
    void AddAnalogWrites(int pin, Symbol setLabel);
    void AddSetMode(int pin, std::shared_ptr<const ZProperty::Options> modes);
    void AddSetPin(int pin);

    Task ArduinoSetup();
    void ShowBoard();

    bool IsConnected();
    bool DigitalRead(int pin, const std::string& level) const;
    void DigitalWrite(int pin, const std::string& level);
    void AnalogWrite(int pin, Symbol voltage, float value);
    void SetMode(int pin, const std::string& mode);

    Handle<Pinfolk::Arduino> arduinoController;
    Handle<SpriteRenderer> rend;
    TaskHandle setupTask;
    /// The client has been handed to the connection manager.
    bool isInit = false;
    bool lastState = false;
};

} // namespace zavvo
