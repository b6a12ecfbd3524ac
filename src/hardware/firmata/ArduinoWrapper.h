#pragma once

namespace zavvo::Pinfolk {
class Arduino;
}

/// Clocks eight bits into a shift register, with plain digital writes.
namespace zavvo::ArduinoWrapper {

/// Least significant bit first.
void ShiftOutLeft(Pinfolk::Arduino& arduino, int dataPin, int clockPin, int value);
/// Most significant bit first.
void ShiftOutRight(Pinfolk::Arduino& arduino, int dataPin, int clockPin, int value);

} // namespace zavvo::ArduinoWrapper
