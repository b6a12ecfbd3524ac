#pragma once

#include "engine/Engine.h"
#include "engine/scene/Event.h"

#include <optional>
#include <string>

namespace zavvo {

/// The application's scenes, by name and by index (the order of registration). Loading one destroys every node that is
/// not kept across scenes and then calls the scene's builder.
class Scenes final : public EngineSystem {
public:
    static Scenes& I() { return Engine::Get<Scenes>(); }

    void Register(std::string name, std::function<void()> build);

    /// Loads at the end of the frame; of several requests in one frame the last wins. An unknown scene is logged.
    void Load(std::string_view name);
    void Load(int index);
    /// For the first scene, and for tests.
    void LoadNow(std::string_view name);

    /// Empty, and -1, before the first load. While a scene is being built it is already the active one.
    std::string ActiveName() const { return active < 0 ? std::string() : scenes[active].name; }
    int ActiveIndex() const { return active; }
    bool IsLoadPending() const { return pending.has_value(); }

    /// Raised before the old scene is destroyed, and after the new one is built.
    Event<> unloading;
    Event<> loaded;

private:
    struct Scene {
        std::string name;
        std::function<void()> build;
    };

    std::optional<int> IndexOf(std::string_view name) const;
    void Build(int index);

    std::vector<Scene> scenes;
    int active = -1;
    std::optional<int> pending;
};

} // namespace zavvo
