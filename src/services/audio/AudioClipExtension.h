#pragma once

#include "engine/audio/AudioClip.h"

/// A clip's samples as bytes: the channels interleaved, the low byte first.
namespace zavvo::AudioClipExtension {

/// As 32-bit floats.
std::string GetData(const AudioClip& clip);
/// The reverse, from the first sample on. The clip keeps its length.
void SetData(AudioClip& clip, std::string_view bytes);
/// As 16-bit integers.
std::string GetData16(const AudioClip& clip);
/// A whole 16-bit WAV file.
std::string EncodeToWAV(const AudioClip& clip);

} // namespace zavvo::AudioClipExtension
