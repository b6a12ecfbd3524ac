// The serial line to the computer: 57600 baud, buffered in both directions.
#pragma once

#include <stdbool.h>
#include <stdint.h>

void SerialStart(void);
bool SerialHasInput(void);
/// Only when there is input.
uint8_t SerialRead(void);
/// Waits only while the buffer is full.
void SerialWrite(uint8_t byte);
