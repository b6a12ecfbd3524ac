#pragma once

#include <functional>

namespace zavvo {

class AudioSource;

namespace AudioSourceExtensions {

/// Calls back once, as soon as the source is not playing: perhaps at once. A paused source counts as stopped; one that
/// is destroyed never calls back.
void AddOnDoneCallback(AudioSource& audioSource, std::function<void(AudioSource&)> callback);

} // namespace AudioSourceExtensions
} // namespace zavvo
