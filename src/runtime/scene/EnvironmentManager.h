#pragma once

#include "runtime/scene/BaseEnvironmentManager.h"
#include "runtime/scene/SceneNames.h"

namespace zavvo {

/// What the scene needs to know of a library entry that is dropped on it.
struct DroppedItem {
    std::string id;
    std::string name;
    std::string className;
    /// "guielement", "behavior", "effects", "sfx" or "music".
    std::string assetType;
    /// For an interface element, the catalogue's starting values of its behaviour's properties, as a JSON object.
    std::string values;
};

/// The scene manager of the editor and of the player: adds the editor's hooks, library drops, pausing, and the prompt
/// that sends a score.
class EnvironmentManager final : public BaseEnvironmentManager {
public:
    /// The local z of the background.
    static constexpr float BackgroundDepth = 100;

    explicit EnvironmentManager(CameraFactory addCameraBehavior = {});

    /// Null in a scene without a game.
    static EnvironmentManager* Instance();
    /// Throws in a scene without a game.
    static EnvironmentManager& I() { return *Handle<EnvironmentManager>(Instance()); }

    bool IsEditor() const override { return isEditor; }
    bool IsMaker() const override { return true; }

    void ResetScene() override;
    void ClearScene() override;
    /// After a project and its assets have been loaded.
    void SceneLoaded();

    // What the editor's stage hears of, in the editor only.

    /// While the game is stopped.
    void RefreshManipulator();
    /// Also while the game runs.
    void CallRefreshManipulator();
    void SelectedObjectLayerChange(ZBehavior& baseBehavior, Camera& fromCam, Camera& toCam);
    void SwapBackgroundModes(Vec3 pos, bool behaviorRunning);
    /// Null clears the selection.
    void SetSelectedObject(ZSceneObject* obj);
    /// Files a Join's entries and phrases under "Join to " and the name of `obj`.
    void RenameObjects(ZBehavior& behavior, Symbol behaviorName, ZObject& obj, bool behaviorRunning);

    /// An interface element at a world point, under a name of its own.
    ZSceneObject& AddObjectToWorldFromDef(const DroppedItem& data, Vec2 pos);
    /// Adds a behaviour, effect or sound to `selectedObj`, or else to the object under the pointer.
    void AddBehaviorToObject(const DroppedItem& data, ZSceneObject* selectedObj);

    /// Freezes time and sounds. The objects stay in play mode.
    void PauseScene();
    void UnpauseScene();
    void SetPlayStateAllSoundBehaviours(bool value);

    /// Freezes the game and offers to send the score. Whatever the answer, the game then ends.
    void CallLeaderboardSending(float value);
    /// Ends the game: the editor goes back to editing, the player to its overlay.
    void ResetPlayer();
    void DisablePauseButton();
    void EnablePauseButton();

private:
    void OnCreate() override;
    void OnDestroy() override;

    void EndScorePrompt();
    Task DelayInitAfterAddSfx(Handle<ZSceneObject> kObject);

    const bool isEditor;
    /// Exists while a score prompt waits for its end; its callbacks refer to it weakly.
    std::shared_ptr<float> promptedScore;
};

} // namespace zavvo
