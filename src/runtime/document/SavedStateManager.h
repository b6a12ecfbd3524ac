#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "platform/Json.h"
#include "runtime/behaviour/AssetRef.h"
#include "runtime/document/UndoHistory.h"

namespace zavvo {

/// Loads and saves the open project, keeps the editor's undo history, and autosaves. When its scene starts it resets
/// the scene and, in the editor, opens the autosave or else the user's current project.
class SavedStateManager final : public Component {
public:
    /// Keys of `CacheProxy`: the project's record, and its remix flag.
    static constexpr std::string_view AutosaveKey = "autosave";
    static constexpr std::string_view AutosaveInfoKey = "autosaveInfo";

    /// Null when the scene has none.
    static SavedStateManager* Instance();
    /// Throws when the scene has none.
    static SavedStateManager& I() { return *Handle<SavedStateManager>(Instance()); }

    /// A document is being read into the scene. The wait for its assets does not count.
    bool IsLoading() const { return isLoading; }
    /// The same of the open scene, which may have no manager.
    static bool IsSceneLoading() {
        const SavedStateManager* document = Instance();
        return document && document->isLoading;
    }

    /// Records an undo step. Does nothing outside the editor, during play and while loading, so callers test nothing.
    void SaveState();
    /// The same, after the next physics step.
    void SaveWithDelay();
    void RestorePreviousState();
    void RestoreFutureState();
    void ResetStates() { savedStates.Clear(); }
    const UndoHistory& History() const { return savedStates; }

    std::string SerializeZavvo() const;
    std::string SaveZavvo() const { return SerializeZavvo(); }

    /// Replaces the scene by a project; `loadingCallback` runs once its assets have arrived. Throws `DocumentError`,
    /// leaving what was read so far.
    void LoadZavvo(std::string_view savedJson, std::function<void()> loadingCallback = {});
    /// Adds a document to the scene as it stands; `createSpriteAtlas` also fetches its assets before the callback.
    void DeserializeZavvo(std::string_view jsonStr, bool createSpriteAtlas,
                          std::function<void()> deserializedCallback = {});

    /// Stores the edited project on the device; nothing outside the editor or during play. False when it could not be
    /// written.
    bool AutosaveProject();
    /// The editor opened the autosave, whose name is the one that the user last saw.
    bool OpenedAutosave() const { return openedAutosave; }

    /// Adds to `lastWarningString` when this device cannot serve the behaviour of that name.
    void CheckWarning(Symbol bname);

    /// Once per load, with the number of assets that the project lists; then once for each that is fetched.
    Event<int> AssetsCountUpdate;
    Event<> AssetReceived;
    /// One line for each warning.
    std::string lastWarningString;

    void OnStart() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void OpenInEditor();
    void ReadScene(const Json& scene);
    void FetchAssets(const std::vector<AssetRef>& assets, std::function<void()> done);
    void CompleteLoad();
    void Restore(const std::string& document);
    void ShowHistory() const;
    Task SaveAfterPhysicsStep();

    UndoHistory savedStates;
    bool isLoading = false;
    bool started = false;
    /// Counts the loads, so that the late assets of one do not complete the next.
    int loadCount = 0;
    /// The scene holds the user's project, and so may replace the autosave.
    bool holdsProject = false;
    bool openedAutosave = false;
};

} // namespace zavvo
