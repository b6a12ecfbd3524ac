#include "Clock.h"
#include "Firmata.h"
#include "Pins.h"
#include "Serial.h"

#include <avr/interrupt.h>
#include <avr/sleep.h>
#include <avr/wdt.h>

// In ticks of 2.55 ms. With every input changing and the usual sampling interval, the reports stay below the 1920
// bytes a second that a game reads.
#define PORT_PERIOD 4
#define SERVO_PERIOD 8

static void Tick(void) {
    static uint8_t ticks;
    ++ticks;
    if (ticks % SERVO_PERIOD == 0)
        PulseServos();
    if (ticks % PORT_PERIOD == 1)
        FirmataReportPorts();
    FirmataTick();
}

static void SleepUntilNeeded(void) {
    cli();
    if (!SerialHasInput() && !ClockHasTicked()) {
        // The instruction after sei always runs first, so no interrupt can slip in before the sleep.
        sei();
        sleep_cpu();
    }
    sei();
}

int main(void) {
    // Bootloaders leave by way of the watchdog, and not all of them switch it off again.
    MCUSR = 0;
    wdt_disable();
    set_sleep_mode(SLEEP_MODE_IDLE);
    sleep_enable();

    SerialStart();
    ClockStart();
    sei();
    FirmataStart();

    for (;;) {
        if (SerialHasInput())
            FirmataReceive(SerialRead());
        if (ClockTakeTick())
            Tick();
        SleepUntilNeeded();
    }
}
