// The Uno's pins, numbered as on the board: 0 and 1 carry the serial line, 14 to 19 are A0 to A5.
#pragma once

#include <stdbool.h>
#include <stdint.h>

#define PIN_COUNT 20
#define FIRST_FREE_PIN 2
#define FIRST_ANALOG_PIN 14
#define CHANNEL_COUNT (PIN_COUNT - FIRST_ANALOG_PIN)
/// Firmata's ports are the pins in groups of eight.
#define PORT_COUNT 3

/// Numbered as in Firmata. A pin without modes, such as those of the serial line, is in `ModeIgnore`.
enum { ModeInput, ModeOutput, ModeAnalog, ModePwm, ModeServo, ModeShift, ModeI2c, ModePullup = 0x0B, ModeCount };
#define MODE_IGNORE 0x7F

/// Makes the digital pins low outputs and the others analog inputs.
void PinsReset(void);
/// The bits of resolution that the pin has in that mode; 0 when it lacks the mode.
uint8_t PinResolution(uint8_t pin, uint8_t mode);
uint8_t PinMode(uint8_t pin);
/// Does nothing when the pin lacks the mode or is in it already.
void PinSetMode(uint8_t pin, uint8_t mode);
/// A duty of 0 to 255 for a PWM pin. For a servo, values below 544 are angles in degrees and the others microseconds,
/// as with Arduino's Servo library.
void PinWriteAnalog(uint8_t pin, uint16_t value);
/// Sets one output.
void PinWriteDigital(uint8_t pin, bool high);
/// Makes the pin a servo whose pulses last from `shortest` to `longest` microseconds.
void PinSetServoRange(uint8_t pin, uint16_t shortest, uint16_t longest);
/// What was last written to the pin in its mode, or 1 for an input with its pull-up on; 0 after a change of mode.
uint16_t PinState(uint8_t pin);

/// Reads the port's inputs, with or without pull-up; its other pins give 0.
uint8_t PortRead(uint8_t port);
/// Sets the port's outputs and leaves its other pins alone.
void PortWrite(uint8_t port, uint8_t levels);
/// 0 to 1023 for 0 to 5 V.
uint16_t ChannelRead(uint8_t channel);

/// Sends every servo one pulse, which takes up to 2.4 ms. They expect one about every 20 ms.
void PulseServos(void);
