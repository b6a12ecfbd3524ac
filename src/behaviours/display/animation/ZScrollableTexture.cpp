/*
 * Scrolls sprites by moving the texture offset of their materials a little each frame.
 * FindRenderers fills the list that OnFrame and ResetOffsets work on, shortly after enabling and
 * again whenever play starts or stops. The actions only change properties, which OnFrame reads
 * afresh each time.
 */
#include "behaviours/display/animation/ZScrollableTexture.h"

#include "engine/Time.h"
#include "engine/render/SpriteRenderer.h"

namespace zavvo {
namespace {

/// In pictures a second, whatever the unit says.
ZProperty SpeedSlider(Symbol label, float value) {
    return Slider(label, value).Range(0, 10).Step(0.01f).Units("m/s");
}

} // namespace

void ZScrollableTexture::BehaviorSetup() {
    Identify();

    AddProperty("Active", Toggle("lbl_dsp_active", true));
    AddProperty("ScrollSpeed", SpeedSlider("lbl_scrolltexture_speed", 0));
    AddProperty("ScrollDirection", AngleDial("lbl_scrolltexture_direction", 0.f).Units("degrees"));

    AddAction("ChangeScrollSpeed", SpeedSlider("lbl_dsp_change_scrolltexture_speed", 6), Sets("ScrollSpeed"));
    AddAction("ChangeScrollDirection", AngleDial("lbl_dsp_change_scrolltexture_direction", 6.f).Units("degrees"),
              Sets("ScrollDirection"));
    AddAction("StopScroll", Plain("lbl_dsp_stop_scrolltexture"),
              [](ZScrollableTexture& self) { self.SetProperty("Active", false); });
    AddAction("StartScroll", Plain("lbl_dsp_start_scrolltexture"),
              [](ZScrollableTexture& self) { self.SetProperty("Active", true); });
    AddAction("ChangeScrollSpeedOverTime", NumberField("lbl_dsp_change_srolltexture_speed_over_time", 6.f),
              [](ZScrollableTexture& self, float rate) {
                  // The rate is in hundredths a second when the action runs every frame: 6 adds
                  // 0.06 to the speed in one second, however long the frames are.
                  self.SetProperty("ScrollSpeed", self.Get("ScrollSpeed").ToFloat() + rate / 100 * Time::Delta());
              });
}

Task ZScrollableTexture::DelayInit() {
    co_await Wait::Seconds(0.1f);
    FindRenderers();
}

void ZScrollableTexture::FindRenderers() {
    renderers.clear();
    for (SpriteRenderer* renderer : GetNode().GetComponentsInTree<SpriteRenderer>()) {
        // A sprite that is activated later does not scroll until the list is built again.
        if (renderer->GetNode().IsActive())
            renderers.push_back(renderer);
    }
}

void ZScrollableTexture::OnFrame() {
    // Covers both the editor and a scroll that was switched off, so the offset goes back to 0 in
    // the next frame.
    if (!behaviorRunning || !Get("Active").ToBool())
        return ResetOffsets();
    const Vec2 travel = Get("ScrollSpeed").ToFloat() * Direction(Get("ScrollDirection").ToFloat()) * Time::Delta();
    for (SpriteRenderer* renderer : renderers) {
        // The list can outlive a renderer, and a renderer may have no sprite at the moment.
        if (!renderer || !renderer->GetSprite())
            continue;
        Vec2& offset = renderer->GetMaterial().offset;
        offset -= travel;
        // Drops whole pictures, which do not show in a repeating texture, and so keeps the number
        // small and exact in a long run: -1.25 becomes -0.25.
        offset -= glm::trunc(offset);
    }
}

void ZScrollableTexture::ResetOffsets() {
    for (SpriteRenderer* renderer : renderers) {
        if (renderer)
            renderer->GetMaterial().offset = Vec2(0);
    }
}

} // namespace zavvo
