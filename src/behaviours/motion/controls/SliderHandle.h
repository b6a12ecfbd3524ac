#pragma once

#include "behaviours/motion/controls/ZSliderBehavior.h"

namespace zavvo {

/// On a slider's knob: plays the touch sound once for each press, however long the knob is dragged.
class SliderHandle final : public Component, public PointerHandler {
public:
    void PlayAudio() {
        const auto* sliderBeh = GetNode().GetComponentInParents<ZSliderBehavior>();
        if (sliderBeh && !std::exchange(playing, true))
            sliderBeh->Play();
    }

private:
    void OnPointerDown(const PointerEvent&) override { PlayAudio(); }
    void OnPointerUp(const PointerEvent&) override { playing = false; }
    void OnDisable() override { playing = false; }

    bool playing = false;
};

} // namespace zavvo
