#include "I2c.h"

#include "Clock.h"

#include <avr/io.h>
#include <util/twi.h>

#define BUS_SPEED 100000UL
/// A device may stretch the clock, but one that holds the bus longer than this is taken for stuck.
#define TIMEOUT_COUNTS (1000 * COUNTS_PER_MICROSECOND)
#define DATA_AND_CLOCK (_BV(PC4) | _BV(PC5))

void I2cEnable(void) {
    TWSR = 0;
    TWBR = (F_CPU / BUS_SPEED - 16) / 2;
    PORTC |= DATA_AND_CLOCK;
    TWCR = _BV(TWEN);
}

void I2cDisable(void) {
    TWCR = 0;
}

bool I2cIsEnabled(void) {
    return TWCR & _BV(TWEN);
}

/// Starts the next step of the interface and waits for its end. False, with the interface reset, when it never ends.
static bool Run(uint8_t control) {
    TWCR = control | _BV(TWINT) | _BV(TWEN);
    const uint16_t start = ClockNow();
    while (!(TWCR & _BV(TWINT))) {
        if (ClockSince(start) > TIMEOUT_COUNTS) {
            TWCR = 0;
            TWCR = _BV(TWEN);
            return false;
        }
    }
    return true;
}

static uint8_t Status(void) {
    return TW_STATUS;
}

/// Whether the device took the address or the byte that was sent last. Like Arduino's Wire library, this takes the two
/// alike.
static bool Acknowledged(void) {
    return Status() == TW_MT_SLA_ACK || Status() == TW_MT_DATA_ACK || Status() == TW_MR_SLA_ACK;
}

static void Stop(void) {
    TWCR = _BV(TWINT) | _BV(TWSTO) | _BV(TWEN);
    const uint16_t start = ClockNow();
    while (TWCR & _BV(TWSTO) && ClockSince(start) < TIMEOUT_COUNTS) {
    }
}

/// Sends a start, or a repeated start, and the address. False when no device answers to it.
static bool Address(uint8_t address, uint8_t direction) {
    if (!Run(_BV(TWSTA)) || (Status() != TW_START && Status() != TW_REP_START))
        return false;
    TWDR = address << 1 | direction;
    return Run(0) && Acknowledged();
}

bool I2cWrite(uint8_t address, const uint8_t* bytes, uint8_t count, bool restart) {
    bool taken = Address(address, TW_WRITE);
    for (uint8_t i = 0; taken && i < count; ++i) {
        TWDR = bytes[i];
        taken = Run(0) && Acknowledged();
    }
    if (!taken || !restart)
        Stop();
    return taken;
}

uint8_t I2cRead(uint8_t address, uint8_t* into, uint8_t count) {
    uint8_t received = 0;
    if (count > 0 && Address(address, TW_READ)) {
        // Every byte but the last is acknowledged, which asks for another.
        for (; received < count; ++received) {
            const bool last = received + 1 == count;
            if (!Run(last ? 0 : _BV(TWEA)) || Status() != (last ? TW_MR_DATA_NACK : TW_MR_DATA_ACK))
                break;
            into[received] = TWDR;
        }
    }
    Stop();
    return received;
}
