/*
 * Offers a board's pins as conditions and actions, and carries them out through the shared Firmata
 * client. BehaviorSetup builds the entries pin by pin, then starts ArduinoSetup, which finds or
 * creates the client and hands it to ArduinoConnectionManager. The entries can be called before
 * that is done, so the methods behind them check for the client. Analog writes also store their
 * value in a PinVoltage property, which the relative writes and the PinAnalog comparisons read
 * back.
 */
#include "hardware/board/ZArduinoBehavior.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "hardware/board/ArduinoConnectionManager.h"
#include "hardware/board/Board.h"
#include "hardware/firmata/ArduinoWrapper.h"
#include "runtime/behaviour/ColliderBehavior.h"
#include "runtime/behaviour/ComponentHelper.h"

namespace zavvo {
namespace {

using Firmata::Arduino;
using Firmata::PinMode;
using Options = std::shared_ptr<const EditorHints>;

/// Pins 0 and 1 carry the link itself.
constexpr int FirstPin = 2;
constexpr int LastDigitalPin = 13;
// Analog ports follow the digital pins: port 0 is pin 14 and port 5 is pin 19.
constexpr int FirstAnalogPin = 14;
constexpr int LastAnalogPort = 5;
// Ports 4 and 5, which are pins 18 and 19, also offer I2C.
constexpr int FirstI2cPort = 4;
constexpr int PinsPerPort = 8;
constexpr std::array PwmPins{3, 5, 6, 9, 10, 11};
constexpr float MaxSetVol = 255;
constexpr float MaxGetVol = 1023;
constexpr int RebootSeconds = 10;

Options Members(TextList members) {
    return SharedHints({.listMembers = std::move(members)});
}

Options UpTo(float highest) {
    return SharedHints({.lowerBound = 0.f, .upperBound = highest, .stepSize = 1.f, .units = " units"});
}

const Options HighLow = Members({"HIGH", "LOW"});
const Options ModesPwm = Members({"INPUT", "OUTPUT", "PWM", "SERVO"});
const Options ModesDigital = Members({"INPUT", "OUTPUT", "SERVO"});
const Options ModesAnalog = Members({"INPUT", "OUTPUT", "ANALOG", "SERVO"});
const Options ModesAnalogI2c = Members({"INPUT", "OUTPUT", "ANALOG", "SERVO", "I2C"});
const Options ReadRange = UpTo(MaxGetVol);
const Options WriteRange = UpTo(MaxSetVol);

Symbol Numbered(std::string_view name, int number) {
    return Symbol(fmt::format("{}{}", name, number));
}

/// The property that holds what was last written to a pin.
Symbol VoltageOf(int pin) {
    return Numbered("PinVoltage", pin);
}

/// Only the PWM pins and the analog ports have one.
std::optional<float> VoltageOf(int pin, const ZBehavior& board) {
    const Symbol name = VoltageOf(pin);
    if (const ZProperty* voltage = board.Properties().Find(name))
        return voltage->value.ToFloat();
    return std::nullopt;
}

/// `value` is below `vol` when `equ` is negative, equal to it when 0, above it when positive.
bool Compare(float value, float vol, int equ) {
    return equ < 0 ? value < vol : equ == 0 ? value == vol : value > vol;
}

ZProperty ListOf(Symbol label, const Options& members, std::string value) {
    return Editor(ZPropertyGUI::List, label, std::move(value)).With(members);
}

// Gives nothing for an unknown name, on which SetMode leaves the pin's mode as it was.
std::optional<PinMode> ModeNamed(std::string_view name) {
    using enum PinMode;
    constexpr std::pair<std::string_view, PinMode> Modes[] = {{"INPUT", INPUT}, {"OUTPUT", OUTPUT}, {"ANALOG", ANALOG},
                                                              {"PWM", PWM},     {"SERVO", SERVO},   {"I2C", I2C}};
    for (const auto& [text, mode] : Modes) {
        if (text == name)
            return mode;
    }
    return std::nullopt;
}

} // namespace

// Maps a method's name to the chip it shares with its family. The words are searched for anywhere
// in the name, so PinAnalogLessThan9 gives AnalogLessThan and IncAnalogPercent3 gives SetAnalog.
// Other names lose their last dot and what follows it, or come back whole if they have no dot.
// That result points into the argument, which must outlive it.
std::string_view BoardMethodChip(std::string_view method) {
    constexpr std::pair<std::string_view, std::string_view> Families[] = {
        {"AnalogGreaterThan", "AnalogGreaterThan"},
        {"AnalogEqual", "AnalogEqual"},
        {"AnalogLessThan", "AnalogLessThan"},
        {"SetMode", "SetMode"},
        {"SetAnalog", "SetAnalog"},
        {"IncAnalog", "SetAnalog"},
        {"DecAnalog", "SetAnalog"},
        {"SetPin", "SetPin"},
        {"GetPin", "SetPin"},
    };
    for (const auto& [word, chip] : Families) {
        if (method.find(word) != method.npos)
            return chip;
    }
    return method.substr(0, method.rfind('.'));
}

void RegisterBoardBehavior() {
    ComponentHelper::Register<ZArduinoBehavior>();
}

void ZArduinoBehavior::BehaviorSetup() {
    Identify();
    for (int pin = 1; pin <= LastDigitalPin; ++pin)
        AddCategoryIcon(Numbered("PIN ", pin), "GUIElements/Pin.png");
    for (int port = 0; port <= LastAnalogPort; ++port)
        AddCategoryIcon(Numbered("Analog Port ", port), "GUIElements/analog-port.png");
    AddCategoryIcon("Setup", "GUIElements/setup.png");

    AddProperty("sortOff", Plain("", true).Category("meta"));
    AddCondition("IsConnected", Plain("lbl_dsp_ard_connect").Category("Setup"), &ZArduinoBehavior::IsConnected);
    for (int pin = FirstPin; pin <= LastDigitalPin; ++pin)
        AddDigitalPin(pin);
    for (int port = 0; port <= LastAnalogPort; ++port)
        AddAnalogPort(port);
    AddUnlisted("ShiftOutRight12", false, [](ZArduinoBehavior& self, float val) { self.ShiftOutRight12(val); });

    setupTask = StartTask(ArduinoSetup());
}

void ZArduinoBehavior::AddDigitalPin(int pin) {
    const bool hasPwm = std::ranges::count(PwmPins, pin) > 0;
    UseCategory(Numbered("PIN ", pin));
    AddGetPin(pin, true);
    if (hasPwm)
        AddProperty(VoltageOf(pin), Plain({}, 0.f).Category(VoltageOf(pin)).With(WriteRange));
    // The other pins take these too when a sentence names them, but, having no voltage, do nothing with them.
    AddComparisons("PinAnalog", pin, WriteRange, hasPwm, [pin](ZArduinoBehavior& self, float vol, int equ) {
        // Compares with the value last written, not with a reading from the board.
        const std::optional<float> voltage = VoltageOf(pin, self);
        return self.arduinoController && voltage && Compare(*voltage, vol, equ);
    });
    AddAnalogWrites(pin, "lbl_dsp_set_analog", hasPwm);
    AddSetMode(pin, hasPwm ? ModesPwm : ModesDigital);
    AddSetPin(pin);
}

// Entries here use two numberings: the comparisons take the port, the others the pin. Port 4 thus
// gets AnalogLessThan4 but SetPin18.
void ZArduinoBehavior::AddAnalogPort(int port) {
    const int pin = FirstAnalogPin + port;
    UseCategory(Numbered("Analog Port ", port));
    AddGetPin(pin, false);
    AddComparisons("Analog", port, ReadRange, true,
                   [port](ZArduinoBehavior& self, float vol, int equ) { return self.AnalogRead(port, vol, equ); });
    AddAnalogWrites(pin, "lbl_dsp_set_port_vol", true);
    AddSetMode(pin, port >= FirstI2cPort ? ModesAnalogI2c : ModesAnalog);
    AddSetPin(pin);
    AddProperty(VoltageOf(pin), Plain({}, 0.f).Category(VoltageOf(pin)));
}

// Unlisted entries drop their descriptor and keep just the name and the method.
template <class Method>
void ZArduinoBehavior::AddEntry(bool listed, bool isCondition, Symbol name, ZProperty descriptor, Method method) {
    if (!listed)
        AddUnlisted(name, isCondition, std::move(method));
    else if (isCondition)
        AddCondition(name, std::move(descriptor), std::move(method));
    else
        AddAction(name, std::move(descriptor), std::move(method));
}

void ZArduinoBehavior::AddGetPin(int pin, bool listed) {
    AddEntry(listed, true, Numbered("GetPin", pin), ListOf("lbl_dsp_get_vol", HighLow, "HIGH"),
             [pin](ZArduinoBehavior& self, const std::string& level) { return self.DigitalRead(pin, level); });
}

// Joins family, comparison and number into a name, such as PinAnalogLessThan9. The test is
// captured by copy because the entry outlives this call.
void ZArduinoBehavior::AddComparisons(std::string_view family, int number, const Options& range, bool listed,
                                      Test test) {
    const auto add = [&](std::string_view name, Symbol label, int equ) {
        AddEntry(listed, true, Numbered(fmt::format("{}{}", family, name), number), Slider(label, 0.f).With(range),
                 [test, equ](ZArduinoBehavior& self, float vol) { return test(self, vol, equ); });
    };
    add("LessThan", "lbl_dsp_ls_analog", -1);
    add("Equal", "lbl_dsp_eq_analog", 0);
    add("GreaterThan", "lbl_dsp_gr_analog", 1);
}

void ZArduinoBehavior::AddAnalogWrites(int pin, Symbol setLabel, bool listed) {
    AddEntry(listed, false, Numbered("SetAnalog", pin), Slider(setLabel, 0.f).With(WriteRange),
             [pin](ZArduinoBehavior& self, float value) { self.AnalogWrite(pin, value); });
    // The rest start from the voltage that the pin has, and do nothing on a pin without one.
    const auto add = [&](std::string_view name, Symbol label, const Options& range, float (*next)(float, float)) {
        AddEntry(listed, false, Numbered(name, pin), Slider(label, 0.f).With(range),
                 [pin, next](ZArduinoBehavior& self, float value) {
                     // The sum may leave the range, since AnalogWrite clamps it: 200 plus 100
                     // becomes 255. Percentages are of the present value, so 10 percent up from
                     // 200 gives 220, and a pin at 0 stays at 0.
                     if (const std::optional<float> now = VoltageOf(pin, self))
                         self.AnalogWrite(pin, next(*now, value));
                 });
    };
    add("IncAnalog", "lbl_dsp_add_vol", WriteRange, [](float now, float value) { return now + value; });
    add("DecAnalog", "lbl_dsp_sub_vol", WriteRange, [](float now, float value) { return now - value; });
    add("IncAnalogPercent", "lbl_dsp_inc_vol", {}, [](float now, float value) { return now + value / 100 * now; });
    add("DecAnalogPercent", "lbl_dsp_dec_vol", {}, [](float now, float value) { return now - value / 100 * now; });
}

void ZArduinoBehavior::AddSetMode(int pin, Options modes) {
    AddAction(Numbered("SetModePin", pin), ListOf("lbl_dsp_set_mode", modes, "OUTPUT"),
              [pin](ZArduinoBehavior& self, const std::string& mode) { self.SetMode(pin, mode); });
}

void ZArduinoBehavior::AddSetPin(int pin) {
    AddAction(Numbered("SetPin", pin), ListOf("lbl_dsp_set_vol", HighLow, "HIGH"),
              [pin](ZArduinoBehavior& self, const std::string& level) { self.DigitalWrite(pin, level); });
}

Task ZArduinoBehavior::ArduinoSetup() {
    // The client has a node of its own, since undo replaces the board's.
    if (!Arduino::instance)
        Node::Create("Arduino").AddComponent<Arduino>().RebootDelay = RebootSeconds;
    arduinoController = Arduino::instance;
    arduinoController->SetEnabled(true);
    if (!rend)
        ShowBoard();

    // The manager comes with the board's panels, which may be added after this behavior.
    while (!ArduinoConnectionManager::Inited())
        co_await Wait::NextFrame();
    // A board remade by undo finds the client already held and skips Init, which would end a
    // running wait and open the picker again.
    if (!ArduinoConnectionManager::I().HasClient())
        ArduinoConnectionManager::I().Init(arduinoController);
    // Set last, so RuntimeToggledLogic can start the setup again if it was cut short.
    isInit = true;
}

void ZArduinoBehavior::ShowBoard() {
    Node& picture = Node::Create("Board", &GetNode());
    rend = &picture.AddComponent<SpriteRenderer>(Resources::LoadSprite("Textures Imported/GUIElements/arduino_uno"));
    rend->SetSortingLayer(SortingLayer::Foreground);
    rend->SetEnabled(!behaviorRunning);
    GetNode().SetLocalScale({0.2f, 0.2f, 1});
    if (auto* base = GetNode().GetComponent<ColliderBehavior>())
        base->ObjectSizeChanged({4, 3.54f, 1});
}

void ZArduinoBehavior::RuntimeToggledLogic() {
    if (rend)
        rend->SetEnabled(!behaviorRunning);
    if (behaviorRunning && !isInit && !setupTask.IsRunning())
        setupTask = StartTask(ArduinoSetup());
    // Makes IsConnected report an existing connection afresh after each toggle.
    lastState = false;
}

void ZArduinoBehavior::OnDestroy() {
    ZBehavior::OnDestroy();
    if (!ArduinoConnectionManager::Inited())
        return;
    // Undo destroys the board and makes it anew, which must not cost the connection.
    ArduinoConnectionManager::I().CallLater(0, [] {
        if (!Node::FindComponent<ZArduinoBehavior>())
            ArduinoConnectionManager::I().Deinit();
    });
}

// True only for the call that first sees the connection. Calls that find off, on, on, off, on
// return true for the second and the fifth; each call updates lastState, so asking twice uses the
// change up.
bool ZArduinoBehavior::IsConnected() {
    const bool connected = arduinoController && arduinoController->Connected;
    return !std::exchange(lastState, connected) && connected;
}

// Without a client the answer is false for LOW as well as HIGH.
bool ZArduinoBehavior::DigitalRead(int pin, const std::string& level) const {
    return arduinoController && level == (arduinoController->digitalRead(pin) == Arduino::High ? "HIGH" : "LOW");
}

// Any level other than HIGH is written as low.
void ZArduinoBehavior::DigitalWrite(int pin, const std::string& level) {
    if (arduinoController)
        arduinoController->digitalWrite(pin, level == "HIGH" ? Arduino::High : Arduino::Low);
}

void ZArduinoBehavior::AnalogWrite(int pin, float value) {
    // NaN would pass through std::clamp unchanged, and converting it to int is undefined.
    if (!arduinoController || std::isnan(value))
        return;
    const float clamped = std::clamp(value, 0.f, MaxSetVol);
    // The property keeps the fraction that the board does not get: 127.9 is stored and 127 sent.
    // Small increases therefore add up instead of being lost to rounding.
    SetProperty(VoltageOf(pin), clamped);
    arduinoController->analogWrite(pin, static_cast<int>(clamped));
}

// Here pin is the analog port from 0 to 5, not the pin number from 14 up that AnalogWrite takes.
bool ZArduinoBehavior::AnalogRead(int pin, float vol, int equ) const {
    return arduinoController && Compare(static_cast<float>(arduinoController->analogRead(pin)), vol, equ);
}

void ZArduinoBehavior::ShiftOutRight12(float val) {
    // The clamp keeps the value within a 32-bit int, whose limit is about 2.1e9; a float beyond it
    // could not be converted.
    if (arduinoController && std::isfinite(val))
        ArduinoWrapper::ShiftOutRight(*arduinoController, 12, 9, static_cast<int>(std::clamp(val, -1e9f, 1e9f)));
}

void ZArduinoBehavior::SetMode(int pin, const std::string& name) {
    if (!arduinoController)
        return;
    Arduino& board = *arduinoController;
    // Negative for a digital pin, so pin 9 gives -5 and the analog calls are skipped; pin 18 gives
    // channel 4.
    const int channel = pin - FirstAnalogPin;
    // Digital reports are switched by groups of eight pins: pin 13 is in group 13 / 8 = 1.
    board.reportDigital(pin / PinsPerPort, false);
    if (channel >= 0)
        board.reportAnalog(channel, false);

    const std::optional<PinMode> mode = ModeNamed(name);
    if (!mode)
        return;
    board.pinMode(pin, *mode);
    // Reporting comes back on after the mode is set, and just for the two modes whose values are
    // read, INPUT and ANALOG.
    if (mode == PinMode::INPUT)
        board.reportDigital(pin / PinsPerPort, true);
    else if (mode == PinMode::ANALOG && channel >= 0)
        board.reportAnalog(channel, true);
}

} // namespace zavvo
