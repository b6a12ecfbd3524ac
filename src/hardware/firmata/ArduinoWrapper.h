#pragma once

namespace zavvo::Firmata {
class Arduino;
}

/// Clocks eight bits into a shift register, with plain digital writes.
namespace zavvo::ArduinoWrapper {

/// Least significant bit first.
void ShiftOutLeft(Firmata::Arduino& arduino, int dataPin, int clockPin, int value);
/// Most significant bit first.
void ShiftOutRight(Firmata::Arduino& arduino, int dataPin, int clockPin, int value);

} // namespace zavvo::ArduinoWrapper
