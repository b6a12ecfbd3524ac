/*
 * Puts a text renderer on the object's own node and keeps its font size, colours and box in step
 * with the properties. A change of text or font size ends in UpdateBounds, which fits the box and
 * then reports it for the colliders. Derived labels add their own properties and may replace
 * FitBox.
 */
#include "behaviours/display/labels/TextBehavior.h"

#include "behaviours/display/labels/TypedNumber.h"
#include "engine/text/TextRenderer.h"
#include "services/resources/FontManager.h"

namespace zavvo {

void TextBehavior::AddTextColors(float opacityStep) {
    AddColor("Color", "lbl_dsp_color", "SetColor", "lbl_dsp_set_color", Color::Black());
    AddColor("Color2", "lbl_dsp_color2", "SetColor2", "lbl_dsp_set_color2", Color::Black());
    AddOpacity(opacityStep);
}

void TextBehavior::AddFont(const Value& initialSize) {
    // Saved games name a font, but every label is set in the first.
    const TextList& fonts = FontManager::I().newfontsNames;
    AddProperty("Font", Choice("lbl_dsp_font", fonts, fonts.front()).Hidden());
    AddAction("SetFont", Choice("lbl_dsp_set_font", fonts, fonts.front()).Hidden(), Sets("Font"));
    AddProperty("Font Size", NumberField("lbl_dsp_font_size", initialSize));
    AddAction("SetFontSize", NumberField("lbl_dsp_set_font_size", initialSize), Sets("Font Size"));
}

// Has to run before anything is shown, because the other methods use textRenderer without checking
// it.
void TextBehavior::AddLabelComponent() {
    textRenderer = &GetNode().GetOrAddComponent<TextRenderer>();
    textRenderer->SetFont(FontManager::I().newfonts.front());
    textRenderer->SetMarkup(true);
    textRenderer->SetWordWrap(false);
}

void TextBehavior::ShowProperty(Symbol name) {
    if (name != "Font Size")
        return;
    // Comes before the read, so that a typed "12|" is already the number 12 when it is fetched.
    ConvertTypedNumber(*this, name);
    // A "Font Size" of 7 sets 0.7 on the renderer. If there is no number, the renderer keeps its
    // size.
    if (const std::optional<float> size = Get(name).TryFloat())
        textRenderer->SetFontSize(*size / 10);
    UpdateBounds();
}

void TextBehavior::ShowColors() {
    // The opacity replaces the alpha of both colours, so an alpha chosen with the colour has no
    // effect.
    textRenderer->SetGradient(Get("Color").ToColor(Color::Black()).WithAlpha(Opacity()),
                              Get("Color2").ToColor(Color::Black()).WithAlpha(Opacity()));
}

void TextBehavior::SetSortingOrder(int order) {
    textRenderer->SetSortingOrder(order);
}

void TextBehavior::ShowText(std::string text) {
    textRenderer->SetText(std::move(text));
    UpdateBounds();
}

void TextBehavior::FitBox() {
    textRenderer->SetBoxSize(textRenderer->PreferredSize());
}

void TextBehavior::UpdateBounds() {
    // FitBox is virtual and must come first: the size reported next is read from the box it has
    // just set.
    FitBox();
    ReportSize(Vec3(textRenderer->BoxSize(), 0));
}

} // namespace zavvo
