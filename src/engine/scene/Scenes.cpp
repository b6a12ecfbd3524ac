/*
 * Keeps the registered scenes and replaces one by another. Load puts the change off to the end of
 * the frame, LoadNow makes it at once, and both end in Build.
 */
#include "engine/scene/Scenes.h"

#include "platform/Log.h"

namespace zavvo {

void Scenes::Register(std::string name, std::function<void()> build) {
    scenes.push_back({std::move(name), std::move(build)});
}

void Scenes::Load(std::string_view name) {
    if (const auto index = IndexOf(name))
        Load(*index);
}

void Scenes::Load(int index) {
    if (index < 0 || index >= std::ssize(scenes))
        return Log::Error("There is no scene number {}", index);
    // Only the first request queues the callback; a later one just replaces the index, so Load(1)
    // and then Load(2) build scene 2 once. Pending is emptied before Build, so a builder may ask
    // for another load.
    if (!std::exchange(pending, index))
        Engine::Current().AtEndOfFrame([this] { Build(*std::exchange(pending, std::nullopt)); });
}

void Scenes::LoadNow(std::string_view name) {
    if (const auto index = IndexOf(name))
        Build(*index);
}

std::optional<int> Scenes::IndexOf(std::string_view name) const {
    const auto scene = std::ranges::find(scenes, name, &Scene::name);
    if (scene != scenes.end())
        return static_cast<int>(scene - scenes.begin());
    Log::Error("There is no scene named {}", name);
    return std::nullopt;
}

void Scenes::Build(int index) {
    unloading();
    Engine::Current().DestroyScene();
    active = index;
    Guarded("Building " + scenes[index].name, scenes[index].build);
    loaded();
}

} // namespace zavvo
