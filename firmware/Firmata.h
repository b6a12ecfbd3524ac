// The board's side of Firmata 2.5, as far as games use it.
#pragma once

#include <stdint.h>

/// Resets the pins and announces the version and the firmware: opening a USB port restarts the board, which then misses
/// the requests.
void FirmataStart(void);
void FirmataReceive(uint8_t byte);
/// Sends the ports that were asked for and have changed.
void FirmataReportPorts(void);
/// Call it every tick of the clock. Once a sampling interval, it sends the channels that were asked for.
void FirmataTick(void);
