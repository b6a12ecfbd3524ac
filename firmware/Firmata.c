#include "Firmata.h"

#include "Clock.h"
#include "I2c.h"
#include "Pins.h"
#include "Serial.h"

#include <string.h>

#define MAJOR_VERSION 2
#define MINOR_VERSION 5
#define FIRMWARE_NAME "NubiSketch"
#define END_OF_PIN 0x7F
#define NO_CHANNEL 0x7F
/// No port has this value, so the next reading is sent.
#define NOT_SENT 0xFFFF
/// In milliseconds.
#define DEFAULT_SAMPLING_INTERVAL 19
#define MICROSECONDS_PER_TICK (COUNTS_PER_TICK / COUNTS_PER_MICROSECOND)

enum {
    NoCommand = 0x00,
    DigitalMessage = 0x90,
    ReportAnalog = 0xC0,
    ReportDigital = 0xD0,
    AnalogMessage = 0xE0,
    StartSysex = 0xF0,
    SetPinMode = 0xF4,
    SetDigitalPinValue = 0xF5,
    EndSysex = 0xF7,
    ReportVersion = 0xF9,
    SystemReset = 0xFF,
};

enum {
    AnalogMappingQuery = 0x69,
    AnalogMappingResponse = 0x6A,
    CapabilityQuery = 0x6B,
    CapabilityResponse = 0x6C,
    PinStateQuery = 0x6D,
    PinStateResponse = 0x6E,
    ExtendedAnalog = 0x6F,
    ServoConfig = 0x70,
    I2cRequest = 0x76,
    I2cReply = 0x77,
    I2cConfig = 0x78,
    ReportFirmware = 0x79,
    SamplingInterval = 0x7A,
};

/// The bits of the second byte of an I2C request.
#define I2C_RESTART 0x40
#define I2C_TEN_BIT_ADDRESS 0x20
#define I2C_MODE_SHIFT 3
enum { I2cWriting, I2cReadingOnce, I2cReadingContinuously, I2cStopReading };
#define I2C_MAX_QUERIES 8
#define NO_REGISTER 0xFFFF

typedef struct {
    uint8_t address;
    uint8_t count;
    bool restart;
    uint16_t reg;
} I2cQuery;

typedef struct {
    bool wanted;
    uint16_t sent;
} Report;

static Report ports[PORT_COUNT];
/// A bit for each channel.
static uint8_t channelsWanted;
/// In microseconds.
static uint32_t samplingInterval = DEFAULT_SAMPLING_INTERVAL * 1000UL;
static uint32_t sinceSample;

/// Those that are read at every sampling interval.
static I2cQuery queries[I2C_MAX_QUERIES];
static uint8_t queryCount;
/// In microseconds, between writing the register and reading it.
static uint16_t i2cDelay;

static uint8_t command;
/// Long enough for every message that is acted on, the longest an I2C write; a longer one is dropped whole.
static uint8_t data[3 + 2 * I2C_MAX_BYTES];
/// Counts on past the size of `data`, up to 255.
static uint8_t dataCount;

/// The bus goes when either of its pins leaves it.
static void CheckI2c(void) {
    if (I2cIsEnabled() && (PinMode(I2C_DATA_PIN) != ModeI2c || PinMode(I2C_CLOCK_PIN) != ModeI2c)) {
        I2cDisable();
        queryCount = 0;
    }
}

static void SetMode(uint8_t pin, uint8_t mode) {
    PinSetMode(pin, mode);
    CheckI2c();
}

static void Reset(void) {
    memset(ports, 0, sizeof ports);
    channelsWanted = 0;
    PinsReset();
    CheckI2c();
}

static void SendVersion(void) {
    SerialWrite(ReportVersion);
    SerialWrite(MAJOR_VERSION);
    SerialWrite(MINOR_VERSION);
}

/// The low seven bits, then the next seven.
static void SendTwoBytes(uint16_t value) {
    SerialWrite(value & 0x7F);
    SerialWrite(value >> 7 & 0x7F);
}

static void SendFirmware(void) {
    SerialWrite(StartSysex);
    SerialWrite(ReportFirmware);
    SerialWrite(MAJOR_VERSION);
    SerialWrite(MINOR_VERSION);
    for (const char* letter = FIRMWARE_NAME; *letter; ++letter)
        SendTwoBytes(*letter);
    SerialWrite(EndSysex);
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

static void SendAnalogMapping(void) {
    SerialWrite(StartSysex);
    SerialWrite(AnalogMappingResponse);
    for (uint8_t pin = 0; pin < PIN_COUNT; ++pin)
        SerialWrite(PinResolution(pin, ModeAnalog) ? pin - FIRST_ANALOG_PIN : NO_CHANNEL);
    SerialWrite(EndSysex);
}

static void SendPinState(uint8_t pin) {
    SerialWrite(StartSysex);
    SerialWrite(PinStateResponse);
    SerialWrite(pin);
    if (pin < PIN_COUNT) {
        const uint16_t state = PinState(pin);
        SerialWrite(PinMode(pin));
        // As few bytes as the state needs, and at least one.
        SerialWrite(state & 0x7F);
        if (state >> 7)
            SerialWrite(state >> 7 & 0x7F);
        if (state >> 14)
            SerialWrite(state >> 14);
    }
    SerialWrite(EndSysex);
}

static void SendIfChanged(Report* report, uint8_t message, uint16_t value) {
    if (report->sent == value)
        return;
    report->sent = value;
    SerialWrite(message);
    SendTwoBytes(value);
}

/// Two bytes of seven bits, the low ones first.
static uint16_t ValueOf(const uint8_t* pair) {
    return pair[0] | pair[1] << 7;
}

static void ReadAndReport(const I2cQuery* query) {
    uint8_t bytes[I2C_MAX_BYTES];
    if (query->reg != NO_REGISTER) {
        const uint8_t reg = query->reg;
        I2cWrite(query->address, &reg, 1, query->restart);
        ClockWait(i2cDelay);
    }
    const uint8_t count = I2cRead(query->address, bytes, query->count);
    SerialWrite(StartSysex);
    SerialWrite(I2cReply);
    SendTwoBytes(query->address);
    SendTwoBytes(query->reg == NO_REGISTER ? 0 : query->reg);
    for (uint8_t i = 0; i < count; ++i)
        SendTwoBytes(bytes[i]);
    SerialWrite(EndSysex);
}

static void StopReading(uint8_t address) {
    uint8_t kept = 0;
    for (uint8_t i = 0; i < queryCount; ++i) {
        if (queries[i].address != address)
            queries[kept++] = queries[i];
    }
    queryCount = kept;
}

/// A read names the register and the number of bytes, or only the number.
static void HandleI2cRead(const uint8_t* arguments, uint8_t count, bool once) {
    const bool named = count >= 6;
    const uint16_t wanted = ValueOf(arguments + (named ? 4 : 2));
    const I2cQuery query = {.address = arguments[0],
                            .count = wanted < I2C_MAX_BYTES ? wanted : I2C_MAX_BYTES,
                            .restart = arguments[1] & I2C_RESTART,
                            .reg = named ? ValueOf(arguments + 2) : NO_REGISTER};
    if (once)
        ReadAndReport(&query);
    else if (queryCount < I2C_MAX_QUERIES)
        queries[queryCount++] = query;
}

/// `arguments` are the address, the mode and pairs of bytes that each make one value.
static void HandleI2cRequest(const uint8_t* arguments, uint8_t count) {
    if (count < 2 || !I2cIsEnabled() || arguments[1] & I2C_TEN_BIT_ADDRESS)
        return;
    const uint8_t address = arguments[0];
    const uint8_t mode = arguments[1] >> I2C_MODE_SHIFT & 3;
    if (mode == I2cWriting) {
        uint8_t bytes[I2C_MAX_BYTES];
        const uint8_t byteCount = (count - 2) / 2;
        for (uint8_t i = 0; i < byteCount; ++i)
            bytes[i] = ValueOf(arguments + 2 + 2 * i);
        // A write always ends with a stop: the repeated start is for the read after a register.
        I2cWrite(address, bytes, byteCount, false);
    } else if (mode == I2cStopReading) {
        StopReading(address);
    } else if (count >= 4) {
        HandleI2cRead(arguments, count, mode == I2cReadingOnce);
    }
}

static void HandleSysex(void) {
    if (dataCount == 0 || dataCount > sizeof data)
        return;
    const uint8_t count = dataCount - 1;
    const uint8_t* const arguments = data + 1;
    switch (data[0]) {
    case ReportFirmware: SendFirmware(); break;
    case AnalogMappingQuery: SendAnalogMapping(); break;
    case CapabilityQuery: SendCapabilities(); break;
    case PinStateQuery:
        if (count >= 1)
            SendPinState(arguments[0]);
        break;
    case ExtendedAnalog:
        // The value takes as many bytes as it needs, of which a pin can use two.
        if (count >= 2)
            PinWriteAnalog(arguments[0], count > 2 ? ValueOf(data + 2) : arguments[1]);
        break;
    case ServoConfig:
        if (count >= 5)
            PinSetServoRange(arguments[0], ValueOf(data + 2), ValueOf(data + 4));
        break;
    case I2cRequest: HandleI2cRequest(arguments, count); break;
    case I2cConfig:
        if (count >= 2 && ValueOf(data + 1))
            i2cDelay = ValueOf(data + 1);
        PinSetMode(I2C_DATA_PIN, ModeI2c);
        PinSetMode(I2C_CLOCK_PIN, ModeI2c);
        I2cEnable();
        break;
    case SamplingInterval:
        if (count >= 2)
            samplingInterval = (ValueOf(data + 1) ? ValueOf(data + 1) : 1) * 1000UL;
        break;
    }
}

/// Returns whether the message was complete.
static bool HandleMessage(void) {
    const uint8_t kind = command < StartSysex ? command & 0xF0 : command;
    const uint8_t index = command & 0x0F;
    if (kind == StartSysex || dataCount < (kind == ReportAnalog || kind == ReportDigital ? 1 : 2))
        return false;

    if (kind == DigitalMessage)
        PortWrite(index, ValueOf(data));
    else if (kind == AnalogMessage)
        PinWriteAnalog(index, ValueOf(data));
    else if (kind == SetPinMode)
        SetMode(data[0], data[1]);
    else if (kind == SetDigitalPinValue)
        PinWriteDigital(data[0], data[1]);
    else if (kind == ReportDigital && index < PORT_COUNT)
        ports[index] = (Report){data[0], NOT_SENT};
    else if (kind == ReportAnalog && index < CHANNEL_COUNT)
        channelsWanted = data[0] ? channelsWanted | 1 << index : channelsWanted & ~(1 << index);
    return true;
}

void FirmataStart(void) {
    Reset();
    SendVersion();
    SendFirmware();
}

void FirmataReceive(uint8_t byte) {
    if (byte < 0x80) {
        if (dataCount < sizeof data)
            data[dataCount] = byte;
        if (dataCount < UINT8_MAX)
            ++dataCount;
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

void FirmataTick(void) {
    sinceSample += MICROSECONDS_PER_TICK;
    if (sinceSample < samplingInterval)
        return;
    // An interval shorter than a tick lasts a tick.
    sinceSample = sinceSample < 2 * samplingInterval ? sinceSample - samplingInterval : 0;
    for (uint8_t channel = 0; channel < CHANNEL_COUNT; ++channel) {
        if (channelsWanted & 1 << channel && PinMode(FIRST_ANALOG_PIN + channel) == ModeAnalog) {
            SerialWrite(AnalogMessage | channel);
            SendTwoBytes(ChannelRead(channel));
        }
    }
    for (uint8_t i = 0; i < queryCount; ++i)
        ReadAndReport(&queries[i]);
}
