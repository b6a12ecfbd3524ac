/*
 * Runs timer 1 as a clock that wraps at every tick, with an overflow interrupt that raises a flag
 * for the main loop to take.
 */
#include "Clock.h"

#include <avr/interrupt.h>
#include <avr/io.h>

static volatile bool ticked;

void ClockStart(void) {
    // Fast PWM up to ICR1, at an eighth of the processor's clock.
    TCCR1B = 0;
    TCNT1 = 0;
    TCCR1A = _BV(WGM11);
    TCCR1B = _BV(WGM13) | _BV(WGM12);
    ICR1 = COUNTS_PER_TICK - 1;
    TCCR1B |= _BV(CS11);
    TIMSK1 = _BV(TOIE1);
}

bool ClockHasTicked(void) {
    return ticked;
}

bool ClockTakeTick(void) {
    if (!ticked)
        return false;
    // Ticks that pass between two calls count as one.
    ticked = false;
    return true;
}

uint16_t ClockNow(void) {
    return TCNT1;
}

uint16_t ClockSince(uint16_t start) {
    const uint16_t now = TCNT1;
    // After a wrap, from 5000 to 100 is 100 + 5100 - 5000 = 200 counts, or 100 microseconds.
    return now >= start ? now - start : now + COUNTS_PER_TICK - start;
}

void ClockWait(uint16_t microseconds) {
    // In steps shorter than a tick.
    for (uint16_t step; microseconds > 0; microseconds -= step) {
        step = microseconds < 1000 ? microseconds : 1000;
        const uint16_t start = ClockNow();
        while (ClockSince(start) < step * COUNTS_PER_MICROSECOND) {
        }
    }
}

ISR(TIMER1_OVF_vect) {
    ticked = true;
}
