/*
 * Sends eight bits one at a time, each as three digital writes, so every bit costs three messages
 * to the board.
 */
#include "hardware/firmata/ArduinoWrapper.h"

#include "hardware/firmata/Arduino.h"

namespace zavvo::ArduinoWrapper {

using Firmata::Arduino;

namespace {

void ShiftBit(Arduino& arduino, int dataPin, int clockPin, bool high) {
    // The data changes while the clock is low, so the rising edge finds it settled.
    arduino.digitalWrite(clockPin, Arduino::Low);
    arduino.digitalWrite(dataPin, high ? Arduino::High : Arduino::Low);
    arduino.digitalWrite(clockPin, Arduino::High);
}

} // namespace

void ShiftOutLeft(Arduino& arduino, int dataPin, int clockPin, int value) {
    for (int mask = 1; mask <= 128; mask <<= 1)
        ShiftBit(arduino, dataPin, clockPin, (value & mask) != 0);
}

void ShiftOutRight(Arduino& arduino, int dataPin, int clockPin, int value) {
    // 5 goes out as 0, 0, 0, 0, 0, 1, 0, 1.
    for (int mask = 128; mask >= 1; mask >>= 1)
        ShiftBit(arduino, dataPin, clockPin, (value & mask) != 0);
}

} // namespace zavvo::ArduinoWrapper
