#pragma once

#include "platform/media/Sound.h"

#include <cstdint>
#include <memory>

/// Mixes the sounds that are playing. For the main thread only.
///
/// Without speakers (in tools and tests, or with no sound card) time passes only in `Advance` and `Capture`, so
/// sounds begin and end on the caller's clock.
namespace zavvo::SoundDevice {

/// One playing of a sound. It goes stale when that ends, and calls with a stale voice do nothing.
enum class Voice : std::uint64_t { None };

constexpr int CaptureRate = 44100;

/// Plays through the sound card from now on, if there is one.
void OpenSpeakers();
/// Stops every voice and lets go of the sound card.
void Close();

/// `volume` is from 0 to 1. With too many voices, the oldest that does not loop makes room.
Voice Play(std::shared_ptr<const Sound> sound, float volume = 1, bool loop = false);
void Stop(Voice voice);
void Pause(Voice voice);
void Resume(Voice voice);
void SetVolume(Voice voice, float volume);
void SetLoop(Voice voice, bool loop);
/// False while paused.
bool IsPlaying(Voice voice);

/// Call once a frame with unscaled time: frees the voices that ended and, without speakers, moves the others on.
void Advance(float seconds);
/// Whether the open speakers are left unfed, as they are until the first voice plays, and from the first `Advance` at
/// which no voice is left playing.
bool SpeakersResting();
/// Whether a voice plays now, with speakers or without; a paused one does not.
bool Sounding();
/// Like `Advance`, and returns what would have been heard, in interleaved stereo. Empty when speakers are open.
std::vector<float> Capture(float seconds);

} // namespace zavvo::SoundDevice
