#pragma once

#include "behaviours/display/PictureBehavior.h"
#include "runtime/behaviour/KnownClasses.h"
#include "runtime/scene/SceneListeners.h"

namespace zavvo {

/// Gives its object an animated picture from the library, which rests on its first frame until the game plays, and
/// holds its frame while the game is paused.
class ZGifBehavior final : public PictureBehavior, public IPausable {
public:
    static constexpr BehaviorDeclaration Declaration{.className = KnownClasses::Gif,
                                                     .name = "Gif",
                                                     .version = {2, 1, 0},
                                                     .attributes = ObjectBase,
                                                     .icon = "Behaviors/Gif.png"};

    ZGifBehavior() : PictureBehavior("GifUUID", AssetRef::AssetType::Gif) {}

    void PropertyUpdated(Symbol name) override;
    void RuntimeToggledLogic() override;
    void PrepareForOutOfPool(ZBehavior&) override;
    void SetPlayState(bool playing) override;

    Handle<GifPlayer> player;

private:
    void BehaviorSetup() override;
    void RequestPicture(const std::string& id, bool scaleIn, bool recreateCollider) override;

    /// Keeps the player playing or paused, as "Active" and the game say.
    Task FollowActive();
    bool WantsToPlay() const;
    void Rewind();
    void SetSpeed(float factor);
    void ChangeSpeed(float change) { SetSpeed(Get("MultiplierAnimationSpeed").ToFloat() + change); }
    void SetFrame(float percent);
    bool IsPlaying(bool expected) const;

    bool gamePaused = false;
};

} // namespace zavvo
