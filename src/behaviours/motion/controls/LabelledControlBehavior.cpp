/*
 * Builds the image and label that a control shows, and applies the entries they share. A derived
 * class first creates the canvas and then the image and label on it, since Apply and UpdateBounds
 * use both handles without a test.
 */
#include "behaviours/motion/controls/LabelledControlBehavior.h"

#include "engine/values/Strings.h"
#include "services/audio/AudioManager.h"
#include "services/resources/FontManager.h"

namespace zavvo {
namespace {

constexpr float CanvasScale = 0.5f;

} // namespace

Node& LabelledControlBehavior::CreateCanvas(std::string name) {
    Node& canvas = Node::Create(std::move(name), &GetNode());
    canvas.SetLocalScale(Vec3(CanvasScale));
    return canvas;
}

void LabelledControlBehavior::CreateImageAndLabel(Node& canvas, SpritePtr picture, Vec2 size) {
    Node& spriteObj = Node::Create("Sprite", &canvas);
    spriteObj.SetLocalScale(ImageScale);
    sprite = &spriteObj.AddComponent<ImageWidget>(std::move(picture), size);

    Node& labelObj = Node::Create("Label", &spriteObj);
    labelObj.SetLocalPosition({0, 0, 0.1f});
    // Undoes the image's scale of 0.01, so that the text is sized by the canvas alone.
    labelObj.SetLocalScale(Vec3(100));
    label = &labelObj.AddComponent<TextRenderer>();
    label->SetFont(FontManager::I().newfonts.front());
    label->SetAlignment(TextAlignment::Center);
}

void LabelledControlBehavior::AddLabelEntries(std::string text) {
    AddProperty("Text", TextField("lbl_dsp_text", std::move(text)));
    AddProperty("Text Color", ColorPicker("lbl_dsp_text_color", Color::Black()));
    AddProperty("Font Size", NumberField("lbl_dsp_font_size", 20));
    AddAction("SetFontSize", NumberField("lbl_dsp_set_font_size", 20), Sets("Font Size"));
    AddProperty("Touch Sound", Choice("lbl_dsp_touch_sound", AudioManager::I().SoundNames(), "None"));
}

void LabelledControlBehavior::Apply(Symbol name) {
    if (name == "Text") {
        // Trailing bars are left out of the picture only: "Play|" is shown as "Play" and stays
        // stored as it is.
        label->SetText(std::string(TrimEnd(Get(name).ToText(), "|")));
    } else if (name == "Text Color") {
        label->SetColor(Get(name).ToColor(Color::Black()));
    } else if (name == "Font Size") {
        // A value that is not a number leaves the font as it was. A size of 20 is set as 2.
        if (const std::optional<float> size = Get(name).TryFloat())
            label->SetFontSize(*size / 10);
        UpdateBounds();
    } else if (name == "Touch Sound") {
        sound = AudioManager::I().GetSoundByName(Get(name).ToText());
    }
}

void LabelledControlBehavior::UpdateBounds() const {
    // Follows the scales of the nodes: an image of 200 by 50 is reported as 1 by 0.25, with no
    // depth.
    ReportSize(Vec3(sprite->Size(), 0) * ImageScale * CanvasScale);
}

void LabelledControlBehavior::Play() const {
    if (behaviorRunning)
        AudioManager::I().Play(sound);
}

} // namespace zavvo
