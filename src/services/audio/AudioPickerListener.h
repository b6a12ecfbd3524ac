#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Event.h"
#include "runtime/infra/Singletons.h"

namespace zavvo {

/// Turns the file that the user picked into a sound for the upload tab.
class AudioPickerListener final : public LocalSingletonBehaviour<AudioPickerListener> {
public:
    /// Raises one of the two events.
    void OnAudioSuccess(const std::string& filePath);

    /// The file's path, its sound and its bytes.
    Event<const std::string&, const std::shared_ptr<AudioClip>&, const std::string&> onAudioLoad;
    /// The localization key of what to tell the user.
    Event<const std::string&> onAudioFail;
};

} // namespace zavvo
