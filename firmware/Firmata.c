#include "Firmata.h"

#include "Pins.h"
#include "Serial.h"

#include <string.h>

#define MAJOR_VERSION 2
#define MINOR_VERSION 5
#define END_OF_PIN 0x7F
/// No port or channel has this value, so the next reading is sent.
#define NOT_SENT 0xFFFF

enum {
    NoCommand = 0x00,
    DigitalMessage = 0x90,
    ReportAnalog = 0xC0,
    ReportDigital = 0xD0,
    AnalogMessage = 0xE0,
    StartSysex = 0xF0,
    SetPinMode = 0xF4,
    EndSysex = 0xF7,
    ReportVersion = 0xF9,
    SystemReset = 0xFF,
};

enum { CapabilityQuery = 0x6B, CapabilityResponse = 0x6C, ExtendedAnalog = 0x6F };

typedef struct {
    bool wanted;
    uint16_t sent;
} Report;

static Report ports[PORT_COUNT];
static Report channels[CHANNEL_COUNT];

static uint8_t command;
static uint8_t data[4];
static uint8_t dataCount;

static void Reset(void) {
    memset(ports, 0, sizeof ports);
    memset(channels, 0, sizeof channels);
    PinsReset();
}

static void SendVersion(void) {
    SerialWrite(ReportVersion);
    SerialWrite(MAJOR_VERSION);
    SerialWrite(MINOR_VERSION);
}

static void SendCapabilities(void) {
    SerialWrite(StartSysex);
    SerialWrite(CapabilityResponse);
    for (uint8_t pin = 0; pin < PIN_COUNT; ++pin) {
        for (uint8_t mode = 0; mode < ModeCount; ++mode) {
            const uint8_t resolution = PinResolution(pin, mode);
            if (resolution) {
                SerialWrite(mode);
                SerialWrite(resolution);
            }
        }
        SerialWrite(END_OF_PIN);
    }
    SerialWrite(EndSysex);
}

static void SendIfChanged(Report* report, uint8_t message, uint16_t value) {
    if (report->sent == value)
        return;
    report->sent = value;
    SerialWrite(message);
    SerialWrite(value & 0x7F);
    SerialWrite(value >> 7);
}

static uint16_t ValueAt(uint8_t index) {
    return data[index] | data[index + 1] << 7;
}

static void HandleSysex(void) {
    if (dataCount >= 1 && data[0] == CapabilityQuery)
        SendCapabilities();
    else if (dataCount >= 3 && data[0] == ExtendedAnalog)
        PinWriteAnalog(data[1], dataCount > 3 ? ValueAt(2) : data[2]);
}

/// Returns whether the message was complete.
static bool HandleMessage(void) {
    const uint8_t kind = command < StartSysex ? command & 0xF0 : command;
    const uint8_t index = command & 0x0F;
    if (kind == StartSysex || dataCount < (kind == ReportAnalog || kind == ReportDigital ? 1 : 2))
        return false;

    if (kind == DigitalMessage)
        PortWrite(index, ValueAt(0));
    else if (kind == AnalogMessage)
        PinWriteAnalog(index, ValueAt(0));
    else if (kind == SetPinMode)
        PinSetMode(data[0], data[1]);
    else if (kind == ReportDigital && index < PORT_COUNT)
        ports[index] = (Report){data[0], NOT_SENT};
    else if (kind == ReportAnalog && index < CHANNEL_COUNT)
        channels[index] = (Report){data[0], NOT_SENT};
    return true;
}

void FirmataStart(void) {
    Reset();
    SendVersion();
}

void FirmataReceive(uint8_t byte) {
    if (byte < 0x80) {
        if (dataCount < sizeof data)
            data[dataCount++] = byte;
        if (HandleMessage())
            command = NoCommand;
        return;
    }

    if (byte == EndSysex && command == StartSysex)
        HandleSysex();
    else if (byte == ReportVersion)
        SendVersion();
    else if (byte == SystemReset)
        Reset();
    // A command ends whatever came before it, so noise on the line costs one message at most.
    command = byte;
    dataCount = 0;
}

void FirmataReportPorts(void) {
    for (uint8_t port = 0; port < PORT_COUNT; ++port) {
        if (ports[port].wanted)
            SendIfChanged(&ports[port], DigitalMessage | port, PortRead(port));
    }
}

void FirmataReportChannels(void) {
    for (uint8_t channel = 0; channel < CHANNEL_COUNT; ++channel) {
        if (channels[channel].wanted && PinMode(FIRST_ANALOG_PIN + channel) == ModeAnalog)
            SendIfChanged(&channels[channel], AnalogMessage | channel, ChannelRead(channel));
    }
}
