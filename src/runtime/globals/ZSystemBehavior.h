#pragma once

#include "runtime/behaviour/ZBehavior.h"

namespace zavvo {

/// The settings of the whole game (background, orientation, aspect), and the conditions and actions that belong to no
/// object: the clock, input, restarting and opening something else.
class ZSystemBehavior : public ZBehavior {
public:
    static constexpr BehaviorDeclaration Declaration{.className = "ZSystemBehavior",
                                                     .name = "System",
                                                     .version = {2, 1, 0},
                                                     .attributes = ObjectBase,
                                                     .chipIcon = "Behaviors/System"};

    // Saved games placed their objects and cameras against these numbers, so they stay as they are.
    /// The frame's longer side over its shorter one, for a 4:3 game ("Aspect" on) and a 16:9 one; a portrait game's
    /// camera shows that many times the height that a landscape one shows.
    static constexpr float LegacyOrthMult = 1.33f;
    static constexpr float WideOrthMult = 1.78f;
    /// Where a camera's half-height starts, in metres and plus one: at the camera's zoom z it shows 40 z + size - 1
    /// metres above and below its centre (`ZCameraBehavior::OrtSize`), so a wide game's camera shows 0.545 m more each
    /// way than a 4:3 one's at the same zoom.
    static constexpr float LegacyOrthSize = 1.25f;
    static constexpr float WideOrthSize = 1.795f;

    /// "Portrait" or "Landscape".
    std::string Orientation() const { return Get("Orientation").ToText(); }
    /// The game is laid out for 4:3 rather than 16:9.
    bool IsLegacyResolution() const { return isLegacyResolution; }
    float OrthMult() const { return isLegacyResolution ? LegacyOrthMult : WideOrthMult; }
    float InitialOrthSize() const { return isLegacyResolution ? LegacyOrthSize : WideOrthSize; }
    float ScaleMult() const { return Orientation() == "Portrait" ? OrthMult() : 1; }

    /// A white background without a picture.
    void InitialState();
    /// Asks for the picture, which the scene manager shows when it arrives.
    virtual void SetBackground(const std::string& assetUuid);
    void SetBackgroundImageUUID(const std::string& uuid) { SetProperty("BackgroundImageUUID", uuid); }

    void RestartScene();

    void PropertyUpdated(Symbol name) override;
    void EventManagerTick() override;
    void EventManagerLateTick() override;
    void RuntimeToggledLogic() override;
    void VersionUpgrade(const VersionNumbers& savedVersion) override;

private:
    void BehaviorSetup() override;
    void AddInputConditions();

    void ApplyBackgroundImage(bool mayClear);
    bool SceneStart();
    bool RepeatAfterTime(float seconds);
    Task RepeatTimer(float seconds);
    Task RestartOnceManagerExists();
    void LoadScene(const std::shared_ptr<const ApiDataZavvoHeader>& project);

    /// For each interval in use, whether it has just run out.
    std::map<float, bool> timerRepeat;
    float totalTimeRunning = 0;
    bool sceneJustStarted = false;
    /// The sentences have had their chance to see it.
    bool startWasOffered = false;
    bool isLegacyResolution = false;
};

} // namespace zavvo
