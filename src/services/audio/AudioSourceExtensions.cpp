/*
 * Runs a coroutine that checks an audio source once a frame and calls back when it stops.
 */
#include "services/audio/AudioSourceExtensions.h"

#include "engine/audio/AudioSource.h"
#include "runtime/infra/CoroutineExtensions.h"

#include <stdexcept>

namespace zavvo::AudioSourceExtensions {
namespace {

Task CallWhenItEnds(Handle<AudioSource> source, std::function<void(AudioSource&)> callback) {
    // The handle is tested again after each wait, since the source may be gone by then.
    while (source && source->IsPlaying())
        co_await Wait::NextFrame();
    if (source)
        callback(*source);
}

} // namespace

void AddOnDoneCallback(AudioSource& audioSource, std::function<void(AudioSource&)> callback) {
    if (!callback)
        throw std::invalid_argument("callback");
    CoroutineExtensions::RunCoroutine(CallWhenItEnds(&audioSource, std::move(callback)));
}

} // namespace zavvo::AudioSourceExtensions
