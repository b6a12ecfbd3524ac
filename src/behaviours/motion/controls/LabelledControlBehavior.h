#pragma once

#include "behaviours/motion/controls/ControlBehavior.h"
#include "engine/text/TextRenderer.h"
#include "engine/widgets/ImageWidget.h"

namespace zavvo {

/// A control with a label on an image, and a sound for when it is touched.
///
///     the canvas       scale 0.5
///         Sprite       scale 0.01: the image, 200 of whose units make a metre
///             Label    scale 100
class LabelledControlBehavior : public ControlBehavior {
public:
    const ImageWidget& Image() const { return *sprite; }
    const TextRenderer& Label() const { return *label; }

    /// Plays the touch sound, during play only.
    void Play() const;

protected:
    static constexpr Vec3 ImageScale{0.01f, 0.01f, 0};

    Node& CreateCanvas(std::string name);
    void CreateImageAndLabel(Node& canvas, SpritePtr picture, Vec2 size);
    /// From "Text" to "Touch Sound".
    void AddLabelEntries(std::string text);
    void Apply(Symbol name) override;
    void UpdateBounds() const;

    Handle<ImageWidget> sprite;
    Handle<TextRenderer> label;

private:
    std::shared_ptr<AudioClip> sound;
};

} // namespace zavvo
