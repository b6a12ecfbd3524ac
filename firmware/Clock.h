// Timer 1, which paces the main loop, times the servo pulses and makes the PWM of pins 9 and 10.
#pragma once

#include <stdbool.h>
#include <stdint.h>

#define COUNTS_PER_MICROSECOND 2
/// 2.55 ms: longer than any servo pulse, and a whole number of counts for each of the 255 PWM steps.
#define COUNTS_PER_TICK 5100

void ClockStart(void);
bool ClockHasTicked(void);
/// Whether a tick has passed since the last call.
bool ClockTakeTick(void);
uint16_t ClockNow(void);
/// For spans shorter than a tick.
uint16_t ClockSince(uint16_t start);
void ClockWait(uint16_t microseconds);
