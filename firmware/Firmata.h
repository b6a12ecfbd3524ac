// The board's side of Firmata 2.5, as far as games use it.
#pragma once

#include <stdint.h>

/// Resets the pins and announces the version: opening a USB port restarts the board, which then misses the request.
void FirmataStart(void);
void FirmataReceive(uint8_t byte);
/// These send the values that were asked for and have changed.
void FirmataReportPorts(void);
void FirmataReportChannels(void);
