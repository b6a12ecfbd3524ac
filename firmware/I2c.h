// The chip's two-wire interface, as the master of an I2C bus at 100 kHz on pins 18 (data) and 19 (clock).
#pragma once

#include <stdbool.h>
#include <stdint.h>

#define I2C_DATA_PIN 18
#define I2C_CLOCK_PIN 19
/// The most that one request writes or reads, as with Arduino's Wire library.
#define I2C_MAX_BYTES 32

/// Takes the two pins over, with their pull-ups on.
void I2cEnable(void);
/// Gives the pins back to their modes.
void I2cDisable(void);
bool I2cIsEnabled(void);
/// Sends the bytes and a stop, or with `restart` keeps the bus for a repeated start. False when the device did not take
/// them all.
bool I2cWrite(uint8_t address, const uint8_t* bytes, uint8_t count, bool restart);
/// Reads at most `count` bytes and returns how many the device gave.
uint8_t I2cRead(uint8_t address, uint8_t* into, uint8_t count);
