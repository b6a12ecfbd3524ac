#include "Pins.h"

#include "Clock.h"

#include <avr/io.h>
#include <stddef.h>

#define MAX_DUTY 255
#define MAX_ANGLE 180
/// In microseconds, as in Arduino's Servo library, whose writes of this or more are pulses rather than angles.
#define SHORTEST_PULSE 544
#define LONGEST_PULSE 2400
/// What the clock can time, a little less than a tick.
#define MAX_PULSE 2500
#define FIRST_I2C_PIN 18

/// The three registers of one of the chip's ports, as they lie in memory.
typedef struct {
    uint8_t in;
    uint8_t direction;
    uint8_t out;
} Registers;

typedef struct {
    uint8_t pin;
    volatile uint8_t* control;
    uint8_t connectBit;
    volatile uint8_t* compare8;
    volatile uint16_t* compare16;
} PwmOutput;

static const PwmOutput PwmOutputs[] = {
    {3, &TCCR2A, _BV(COM2B1), &OCR2B, NULL},  {5, &TCCR0A, _BV(COM0B1), &OCR0B, NULL},
    {6, &TCCR0A, _BV(COM0A1), &OCR0A, NULL},  {9, &TCCR1A, _BV(COM1A1), NULL, &OCR1A},
    {10, &TCCR1A, _BV(COM1B1), NULL, &OCR1B}, {11, &TCCR2A, _BV(COM2A1), &OCR2A, NULL},
};

static uint8_t modes[PIN_COUNT];
static uint16_t states[PIN_COUNT];
/// In clock counts; 0 for a pin that is no servo or has not been given an angle.
static uint16_t pulses[PIN_COUNT];
/// The range of each servo, in microseconds.
static uint16_t shortestPulses[PIN_COUNT];
static uint16_t longestPulses[PIN_COUNT];

static volatile Registers* RegistersOf(uint8_t pin) {
    return (volatile Registers*)(pin < 8 ? &PIND : pin < FIRST_ANALOG_PIN ? &PINB : &PINC);
}

static uint8_t MaskOf(uint8_t pin) {
    return _BV(pin < FIRST_ANALOG_PIN ? pin % 8 : pin - FIRST_ANALOG_PIN);
}

static void SetBits(volatile uint8_t* target, uint8_t mask, bool on) {
    *target = on ? *target | mask : *target & ~mask;
}

static void SetLevel(uint8_t pin, bool high) {
    SetBits(&RegistersOf(pin)->out, MaskOf(pin), high);
}

static const PwmOutput* PwmOutputOf(uint8_t pin) {
    for (uint8_t i = 0; i < sizeof PwmOutputs / sizeof *PwmOutputs; ++i) {
        if (PwmOutputs[i].pin == pin)
            return &PwmOutputs[i];
    }
    return NULL;
}

static void SetDuty(const PwmOutput* output, uint8_t duty) {
    // The timers cannot stay fully low, so the two ends are plain levels.
    const bool steady = duty == 0 || duty == MAX_DUTY;
    if (output->compare16)
        *output->compare16 = duty * (COUNTS_PER_TICK / MAX_DUTY);
    else
        *output->compare8 = duty;
    SetBits(output->control, output->connectBit, !steady);
    if (steady)
        SetLevel(output->pin, duty);
}

static void EnterMode(uint8_t pin, uint8_t mode) {
    const PwmOutput* output = PwmOutputOf(pin);
    if (output)
        SetDuty(output, 0);
    modes[pin] = mode;
    states[pin] = mode == ModePullup;
    pulses[pin] = 0;
    shortestPulses[pin] = SHORTEST_PULSE;
    longestPulses[pin] = LONGEST_PULSE;
    SetLevel(pin, mode == ModePullup);
    SetBits(&RegistersOf(pin)->direction, MaskOf(pin), mode == ModeOutput || mode == ModePwm || mode == ModeServo);
}

static uint16_t Clamp(int32_t value, uint16_t lowest, uint16_t highest) {
    return value < lowest ? lowest : value > highest ? highest : value;
}

static uint16_t ServoPulse(uint8_t pin, uint16_t value) {
    const int32_t shortest = shortestPulses[pin];
    const int32_t longest = longestPulses[pin];
    int32_t microseconds = value;
    if (value < SHORTEST_PULSE)
        microseconds = shortest + (int32_t)Clamp(value, 0, MAX_ANGLE) * (longest - shortest) / MAX_ANGLE;
    return shortest < longest ? Clamp(microseconds, shortest, longest) : Clamp(microseconds, longest, shortest);
}

void PinsReset(void) {
    // Fast PWM at 976 Hz on timers 0 and 2; the converter at 125 kHz.
    TCCR0A = _BV(WGM01) | _BV(WGM00);
    TCCR0B = _BV(CS01) | _BV(CS00);
    TCCR2A = _BV(WGM21) | _BV(WGM20);
    TCCR2B = _BV(CS22);
    ADCSRA = _BV(ADEN) | _BV(ADPS2) | _BV(ADPS1) | _BV(ADPS0);

    for (uint8_t pin = 0; pin < FIRST_FREE_PIN; ++pin)
        modes[pin] = MODE_IGNORE;
    for (uint8_t pin = FIRST_FREE_PIN; pin < PIN_COUNT; ++pin)
        EnterMode(pin, pin < FIRST_ANALOG_PIN ? ModeOutput : ModeAnalog);
}

uint8_t PinResolution(uint8_t pin, uint8_t mode) {
    if (pin < FIRST_FREE_PIN || pin >= PIN_COUNT)
        return 0;
    switch (mode) {
    case ModeInput:
    case ModePullup:
    case ModeOutput: return 1;
    case ModeAnalog: return pin >= FIRST_ANALOG_PIN ? 10 : 0;
    case ModePwm: return PwmOutputOf(pin) ? 8 : 0;
    case ModeServo: return 14;
    // The mode lets go of the bus lines, which the two-wire interface takes once a client configures I2C.
    case ModeI2c: return pin >= FIRST_I2C_PIN;
    default: return 0;
    }
}

uint8_t PinMode(uint8_t pin) {
    return pin < PIN_COUNT ? modes[pin] : MODE_IGNORE;
}

uint16_t PinState(uint8_t pin) {
    return pin < PIN_COUNT ? states[pin] : 0;
}

void PinSetMode(uint8_t pin, uint8_t mode) {
    // A game may repeat a mode every frame, which must not make the pin flicker.
    if (PinResolution(pin, mode) && modes[pin] != mode)
        EnterMode(pin, mode);
}

void PinWriteAnalog(uint8_t pin, uint16_t value) {
    if (PinMode(pin) == ModePwm)
        SetDuty(PwmOutputOf(pin), value < MAX_DUTY ? value : MAX_DUTY);
    else if (PinMode(pin) == ModeServo)
        pulses[pin] = ServoPulse(pin, value) * COUNTS_PER_MICROSECOND;
    else
        return;
    states[pin] = value;
}

void PinWriteDigital(uint8_t pin, bool high) {
    if (PinMode(pin) == ModeOutput) {
        SetLevel(pin, high);
        states[pin] = high;
    }
}

void PinSetServoRange(uint8_t pin, uint16_t shortest, uint16_t longest) {
    PinSetMode(pin, ModeServo);
    if (PinMode(pin) == ModeServo) {
        shortestPulses[pin] = Clamp(shortest, 0, MAX_PULSE);
        longestPulses[pin] = Clamp(longest, 0, MAX_PULSE);
    }
}

uint8_t PortRead(uint8_t port) {
    uint8_t levels = 0;
    for (uint8_t bit = 0, pin = port * 8; bit < 8; ++bit, ++pin) {
        const bool isInput = PinMode(pin) == ModeInput || PinMode(pin) == ModePullup;
        if (isInput && (RegistersOf(pin)->in & MaskOf(pin)))
            levels |= _BV(bit);
    }
    return levels;
}

void PortWrite(uint8_t port, uint8_t levels) {
    for (uint8_t bit = 0, pin = port * 8; bit < 8; ++bit, ++pin)
        PinWriteDigital(pin, levels & _BV(bit));
}

uint16_t ChannelRead(uint8_t channel) {
    ADMUX = _BV(REFS0) | channel;
    ADCSRA |= _BV(ADSC);
    loop_until_bit_is_clear(ADCSRA, ADSC);
    return ADC;
}

void PulseServos(void) {
    // The pulses overlap, shortest first, and are timed here because every timer output is taken by PWM.
    uint8_t order[PIN_COUNT];
    uint16_t starts[PIN_COUNT];
    uint8_t count = 0;
    for (uint8_t pin = FIRST_FREE_PIN; pin < PIN_COUNT; ++pin) {
        if (!pulses[pin])
            continue;
        uint8_t place = count++;
        for (; place > 0 && pulses[order[place - 1]] > pulses[pin]; --place)
            order[place] = order[place - 1];
        order[place] = pin;
    }

    for (uint8_t i = 0; i < count; ++i) {
        starts[i] = ClockNow();
        SetLevel(order[i], true);
    }
    for (uint8_t i = 0; i < count; ++i) {
        const uint16_t pulse = pulses[order[i]];
        while (ClockSince(starts[i]) < pulse) {
        }
        SetLevel(order[i], false);
    }
}
