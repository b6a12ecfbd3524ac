/*
 * Plays an animated picture on top of the shared picture handling. Setup puts a GifPlayer on the
 * renderer's node, and RequestPicture has the assets manager fill it. While the behaviour runs,
 * the FollowActive task compares the player's state with WantsToPlay, which joins the "Active"
 * property and the game's pause. Outside a run the task is stopped and the player is rewound to
 * its first frame.
 */
#include "behaviours/display/ZGifBehavior.h"

#include "engine/render/SpriteRenderer.h"
#include "services/assets/AssetsManager.h"
#include "services/gif/GifPlayer.h"

namespace zavvo {
namespace {

constexpr float TopSpeed = 2;

ZProperty SpeedSlider(Symbol label, float value, float lowest) {
    return Slider(label, value).Range(lowest, TopSpeed).Step(0.1f).Units("x");
}

} // namespace

void ZGifBehavior::BehaviorSetup() {
    // Has to come first: SpriteRend() has no renderer to give before the nodes are built.
    BuildPictureNodes();
    player = &SpriteRend()->GetNode().GetOrAddComponent<GifPlayer>();
    player->OverrideTimeScale = true;
    player->ResetFrameAfterPlay = false;

    Identify();
    AddCategoryIcon("Appearance", "Behaviors/Appearance.png");

    UseCategory("Appearance");
    AddProperty("GifUUID", TextField("GifUUID").Hidden());
    AddOpacityProperty();
    AddFlipEntries();
    AddOpacityActions(true);
    AddColorEntries();
    AddOrientationProperty();
    AddDepthEntries(10);

    UseCategory("Gif");
    AddProperty("MultiplierAnimationSpeed", SpeedSlider("lbl_dsp_multiplier_animation_speed", 1, 0));
    AddProperty("Loop", Toggle("lbl_dsp_loop", true));
    AddProperty("Active", Toggle("lbl_dsp_active", true));
    AddAction("SetMultiplierAnimationSpeed", SpeedSlider("lbl_dsp_set_multiplier_anim_speed", 1, 0),
              &ZGifBehavior::SetSpeed);
    AddAction("ChangeMultiplierAnimationSpeed", SpeedSlider("lbl_dsp_change_multiplier_anim_speed", 0, -TopSpeed),
              &ZGifBehavior::ChangeSpeed);
    AddAction("SetActive", Toggle("lbl_dsp_set_active", true), Sets("Active"));
    AddAction("SetLoop", Toggle("lbl_dsp_set_loop", true), Sets("Loop"));
    AddAction("SetFrame", Slider("lbl_dsp_set_frame", 0.f).Range(0, 100).Step(1), &ZGifBehavior::SetFrame);
    AddCondition("IsPlaying", Toggle("lbl_dsp_is_playing"), &ZGifBehavior::IsPlaying);
}

void ZGifBehavior::RequestPicture(const std::string& id, bool scaleIn, bool recreateCollider) {
    AssetsManager::I().GetGif(*this, *player, id, scaleIn, recreateCollider);
}

// Loop and speed go straight to the player, even on an inactive node; the other names take the
// base class's path.
void ZGifBehavior::PropertyUpdated(Symbol name) {
    if (name == "Loop")
        player->Loop = Get(name).ToBool(true);
    else if (name == "MultiplierAnimationSpeed")
        player->TimeScale = Get(name).ToFloat(1);
    else
        PictureBehavior::PropertyUpdated(name);
}

// Ends the old task before starting another, so that two of them never steer the same player.
void ZGifBehavior::RuntimeToggledLogic() {
    StopAllTasks();
    // A game stopped while paused plays again from the start.
    gamePaused = false;
    if (behaviorRunning)
        StartTask(FollowActive());
    else
        Rewind();
}

void ZGifBehavior::PrepareForOutOfPool(ZBehavior&) {
    Rewind();
    // A clone that has been used before is in play mode still, but its task ended while it waited.
    if (behaviorRunning)
        RuntimeToggledLogic();
}

// A pause reaches the player at once instead of waiting for the task's next check. Resuming only
// clears the flag and leaves the player to FollowActive.
void ZGifBehavior::SetPlayState(bool playing) {
    gamePaused = !playing;
    if (gamePaused && player)
        player->Pause();
}

Task ZGifBehavior::FollowActive() {
    while (true) {
        if (WantsToPlay())
            player->Play();
        else
            player->Pause();
        // The player stops by itself at the end of a GIF that does not loop, and once it has loaded; then it is told
        // again in the next frame.
        co_await Wait::Until(
            [this] { return player->State == (WantsToPlay() ? PlayingGifState::Stopped : PlayingGifState::Playing); });
    }
}

bool ZGifBehavior::WantsToPlay() const {
    return Get("Active").ToBool(true) && !gamePaused;
}

void ZGifBehavior::Rewind() {
    player->Stop();
    player->SetFrame(0);
}

// ChangeSpeed comes through here too, so both actions keep within 0 and 2: a speed of 1.5 changed
// by 1 gives 2, and 0.5 changed by -2 gives 0.
void ZGifBehavior::SetSpeed(float factor) {
    SetProperty("MultiplierAnimationSpeed", std::clamp(factor, 0.f, TopSpeed));
}

void ZGifBehavior::SetFrame(float percent) {
    player->SetFrame(percent);
}

// With the toggle off, the condition holds in every state other than Playing.
bool ZGifBehavior::IsPlaying(bool expected) const {
    return (player->State == PlayingGifState::Playing) == expected;
}

} // namespace zavvo
