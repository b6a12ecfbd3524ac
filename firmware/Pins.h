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

/// Numbered as in Firmata.
enum { ModeInput, ModeOutput, ModeAnalog, ModePwm, ModeServo, ModeShift, ModeI2c, ModeCount };

/// Makes the digital pins low outputs and the others analog inputs.
void PinsReset(void);
/// The bits of resolution that the pin has in that mode; 0 when it lacks the mode.
uint8_t PinResolution(uint8_t pin, uint8_t mode);
uint8_t PinMode(uint8_t pin);
/// Does nothing when the pin lacks the mode or is in it already.
void PinSetMode(uint8_t pin, uint8_t mode);
/// A duty of 0 to 255 for a PWM pin, an angle of 0 to 180 degrees for a servo.
void PinWriteAnalog(uint8_t pin, uint16_t value);

/// Reads the port's inputs; its other pins give 0.
uint8_t PortRead(uint8_t port);
/// Sets the port's outputs and leaves its other pins alone.
void PortWrite(uint8_t port, uint8_t levels);
/// 0 to 1023 for 0 to 5 V.
uint16_t ChannelRead(uint8_t channel);

/// Sends every servo one pulse, which takes up to 2.4 ms. They expect one about every 20 ms.
void PulseServos(void);
