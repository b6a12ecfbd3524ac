#pragma once

#include "engine/Engine.h"
#include "platform/Json.h"
#include "replay/InputScript.h"

#include <filesystem>

namespace zavvo {

/// Plays a saved game without a window or a server, at exactly 1/30 s a frame. It owns the engine.
class Replay {
public:
    struct Options {
        std::uint64_t seed = 0;
        int width = 1920;
        int height = 1080;
        /// Holds ID.png, ID.gif, ID.wav or ID.ogg. Other ids come from the starter library.
        std::filesystem::path assets;
    };

    /// Opens an empty scene.
    explicit Replay(const Options& options);

    /// Loads the game and starts it. Throws `DocumentError`.
    void Start(std::string_view document, InputScript input = {});
    void PlayFrame();
    void Stop();
    /// The project document as it stands.
    std::string Document() const;

    /// The names of every behaviour's properties, conditions and actions, by class. Leaves the scene in a mess.
    Json Vocabulary();

private:
    Engine engine;
    InputScript input;
    int frame = 0;
};

} // namespace zavvo
