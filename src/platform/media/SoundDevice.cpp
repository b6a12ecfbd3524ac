#include "platform/media/SoundDevice.h"

#include "platform/Log.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <utility>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace zavvo::SoundDevice {
namespace {

constexpr std::size_t MaxVoices = 64;

ALint Query(ALuint source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

std::vector<std::int16_t> ToShorts(const std::vector<float>& samples) {
    std::vector<std::int16_t> shorts(samples.size());
    std::ranges::transform(samples, shorts.begin(), [](float sample) {
        return static_cast<std::int16_t>(std::isfinite(sample) ? std::lround(std::clamp(sample, -1.f, 1.f) * 32767.f)
                                                               : 0);
    });
    return shorts;
}

/// An open OpenAL device with its voices. Only one exists at a time.
class Mixer {
public:
    /// Takes the device over. `attributes` are those of its context.
    Mixer(ALCdevice* device, const ALCint* attributes, bool isLoopback)
        : isLoopback(isLoopback), device(device), context(alcCreateContext(device, attributes)),
          canRest(!isLoopback && alcIsExtensionPresent(device, "ALC_SOFT_pause_device")) {
        alcMakeContextCurrent(context);
        // Nothing plays yet, and no frame may come to tell so before the first sound.
        if (context)
            Rest(true);
    }
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    ~Mixer() {
        while (!sources.empty())
            Stop(sources.begin()->first);
        for (const Buffer& buffer : buffers)
            alDeleteBuffers(1, &buffer.name);
        alcMakeContextCurrent(nullptr);
        if (context)
            alcDestroyContext(context);
        alcCloseDevice(device);
    }

    bool Works() const { return context != nullptr; }

    ALuint Add(Voice voice, std::shared_ptr<const Sound> sound) {
        Tidy();
        Rest(false);
        if (sources.size() >= MaxVoices) {
            const auto oldest =
                std::ranges::find_if(sources, [](const auto& entry) { return !Query(entry.second.name, AL_LOOPING); });
            Stop((oldest != sources.end() ? oldest : sources.begin())->first);
        }
        Source& source = sources[voice] = {0, std::move(sound)};
        alGenSources(1, &source.name);
        alSourcei(source.name, AL_BUFFER, static_cast<ALint>(BufferOf(source.sound)));
        return source.name;
    }

    /// 0 for a voice that has ended.
    ALuint Find(Voice voice) const {
        const auto source = sources.find(voice);
        const bool live = source != sources.end() && Query(source->second.name, AL_SOURCE_STATE) != AL_STOPPED;
        return live ? source->second.name : 0;
    }

    void Stop(Voice voice) {
        if (const auto source = sources.extract(voice))
            alDeleteSources(1, &source.mapped().name);
    }

    std::vector<float> Render(float seconds, bool keep) {
        std::vector<float> samples;
        if (isLoopback && seconds > 0 && (keep || !sources.empty())) {
            const auto frames = static_cast<ALCsizei>(std::lround(seconds * CaptureRate));
            samples.resize(2 * static_cast<std::size_t>(frames));
            if (frames > 0)
                alcRenderSamplesSOFT(device, samples.data(), frames);
        }
        Tidy();
        // Paused voices, as those of a paused game, need nothing mixed either.
        Rest(!Sounding());
        return samples;
    }

    bool Sounding() const {
        return std::ranges::any_of(
            sources, [](const auto& entry) { return Query(entry.second.name, AL_SOURCE_STATE) == AL_PLAYING; });
    }

    /// Before a paused voice plays on.
    void Wake() { Rest(false); }

    bool Resting() const { return resting; }

private:
    struct Source {
        ALuint name;
        std::shared_ptr<const Sound> sound;
    };

    /// The device's copy of a sound, kept for as long as the sound exists.
    struct Buffer {
        ALuint name;
        std::weak_ptr<const Sound> sound;
    };

    ALuint BufferOf(const std::shared_ptr<const Sound>& sound) {
        for (const Buffer& buffer : buffers)
            if (buffer.sound.lock() == sound)
                return buffer.name;
        Buffer& buffer = buffers.emplace_back(Buffer{0, sound});
        alGenBuffers(1, &buffer.name);
        // The library keeps its copy in the format that it is given, and 16 bits a sample, which is what the files
        // hold, take half the memory of floats: a song's copy is the largest thing that a game keeps.
        const std::vector<std::int16_t> samples = ToShorts(sound->Samples());
        alBufferData(buffer.name, sound->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), sound->sampleRate);
        // The library keeps a copy of its own for as long as the sound lives.
        sound->FreeSamples();
        return buffer.name;
    }

    /// Speakers go on being fed silence while nothing sounds, which keeps a share of a core busy on an idle screen.
    void Rest(bool rest) {
        if (!canRest || std::exchange(resting, rest) == rest)
            return;
        rest ? alcDevicePauseSOFT(device) : alcDeviceResumeSOFT(device);
    }

    void Tidy() {
        for (auto source = sources.begin(); source != sources.end();)
            if (const Voice voice = source++->first; !Find(voice))
                Stop(voice);
        std::erase_if(buffers, [](const Buffer& buffer) {
            const bool unused = buffer.sound.expired();
            if (unused)
                alDeleteBuffers(1, &buffer.name);
            return unused;
        });
    }

    bool isLoopback;
    ALCdevice* device;
    ALCcontext* context;
    bool canRest;
    bool resting = false;
    std::map<Voice, Source> sources;
    std::vector<Buffer> buffers;
};

std::unique_ptr<Mixer> mixer;
std::uint64_t lastVoice = 0;

bool Open(ALCdevice* device, const ALCint* attributes, bool isLoopback) {
    if (device)
        mixer = std::make_unique<Mixer>(device, attributes, isLoopback);
    if (mixer && !mixer->Works())
        mixer.reset();
    return mixer != nullptr;
}

bool EnsureOpen() {
    constexpr ALCint Format[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, CaptureRate, 0};
    if (mixer)
        return true;
    // The library would otherwise look for sound servers, though this device needs none.
    setenv("ALSOFT_DRIVERS", "null", 0);
    return Open(alcLoopbackOpenDeviceSOFT(nullptr), Format, true);
}

ALuint SourceOf(Voice voice) {
    return mixer ? mixer->Find(voice) : 0;
}

} // namespace

void OpenSpeakers() {
    Close();
    if (!Open(alcOpenDevice(nullptr), nullptr, false))
        Log::Info("No sound card: playing silently");
}

void Close() {
    mixer.reset();
}

Voice Play(std::shared_ptr<const Sound> sound, float volume, bool loop) {
    if (!sound || sound->Frames() == 0 || !EnsureOpen())
        return Voice::None;
    const auto voice = static_cast<Voice>(++lastVoice);
    const ALuint source = mixer->Add(voice, std::move(sound));
    SetVolume(voice, volume);
    SetLoop(voice, loop);
    alSourcePlay(source);
    return voice;
}

void Stop(Voice voice) {
    if (mixer)
        mixer->Stop(voice);
}

void Pause(Voice voice) {
    if (const ALuint source = SourceOf(voice))
        alSourcePause(source);
}

void Resume(Voice voice) {
    if (const ALuint source = SourceOf(voice); source && Query(source, AL_SOURCE_STATE) == AL_PAUSED) {
        mixer->Wake();
        alSourcePlay(source);
    }
}

void SetVolume(Voice voice, float volume) {
    if (const ALuint source = SourceOf(voice))
        alSourcef(source, AL_GAIN, volume > 0 ? std::min(volume, 1.f) : 0);
}

void SetLoop(Voice voice, bool loop) {
    if (const ALuint source = SourceOf(voice))
        alSourcei(source, AL_LOOPING, loop);
}

bool IsPlaying(Voice voice) {
    const ALuint source = SourceOf(voice);
    return source && Query(source, AL_SOURCE_STATE) == AL_PLAYING;
}

void Advance(float seconds) {
    if (mixer)
        mixer->Render(seconds, false);
}

bool SpeakersResting() {
    return mixer && mixer->Resting();
}

bool Sounding() {
    return mixer && mixer->Sounding();
}

std::vector<float> Capture(float seconds) {
    return EnsureOpen() ? mixer->Render(seconds, true) : std::vector<float>();
}

} // namespace zavvo::SoundDevice
