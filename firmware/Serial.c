/*
 * Moves bytes between the main program and the UART through two ring queues. In each queue the
 * main program moves one index and an interrupt the other, so neither side overwrites the other's
 * position.
 */
#include "Serial.h"

#include <avr/interrupt.h>
#include <avr/io.h>

#define BAUD_RATE 57600UL

/// The byte-sized positions wrap round by themselves.
typedef struct {
    uint8_t bytes[256];
    uint8_t head;
    uint8_t tail;
} Queue;

static volatile Queue input;
static volatile Queue output;

// One slot stays empty to tell full from empty, so a queue holds 255 bytes.
static inline bool IsFull(const volatile Queue* queue) {
    return (uint8_t)(queue->head + 1) == queue->tail;
}

void SerialStart(void) {
    // The bootloader leaves double speed on.
    UCSR0A = 0;
    // Rounds to the nearest divisor: at 16 MHz, 34 - 1 = 33, halved to 16.
    UBRR0 = (F_CPU / 8 / BAUD_RATE - 1) / 2;
    UCSR0C = _BV(UCSZ01) | _BV(UCSZ00);
    UCSR0B = _BV(RXEN0) | _BV(TXEN0) | _BV(RXCIE0);
}

bool SerialHasInput(void) {
    return input.head != input.tail;
}

uint8_t SerialRead(void) {
    const uint8_t byte = input.bytes[input.tail];
    ++input.tail;
    return byte;
}

void SerialWrite(uint8_t byte) {
    // Needs interrupts on, since only the sending interrupt makes room.
    while (IsFull(&output)) {
    }
    output.bytes[output.head] = byte;
    ++output.head;
    UCSR0B |= _BV(UDRIE0);
}

ISR(USART_RX_vect) {
    // Read even when the queue is full and the byte is dropped, because reading clears the
    // interrupt.
    const uint8_t byte = UDR0;
    if (!IsFull(&input))
        input.bytes[input.head++] = byte;
}

ISR(USART_UDRE_vect) {
    // This interrupt recurs while the data register is empty, so it is turned off until
    // SerialWrite has more.
    if (output.head == output.tail)
        UCSR0B &= ~_BV(UDRIE0);
    else
        UDR0 = output.bytes[output.tail++];
}
