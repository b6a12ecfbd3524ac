/*
 * Sets up a label with editable text, alignment and wrapping, and shows each change on the
 * renderer. ShowProperty handles the names this class adds and leaves the others to TextBehavior.
 * Changes of text, width, wrapping or font size all arrive at FitBox by way of UpdateBounds, so
 * the box and the colliders keep up with the text.
 */
#include "behaviours/display/labels/ZLabelBehavior.h"

#include "behaviours/display/labels/TypedNumber.h"
#include "engine/text/TextRenderer.h"

namespace zavvo {
namespace {

/// "Max Width" is in these pixels.
constexpr float PixelsPerUnit = 100;
// The floor for the slider and also for the "SetMaxWidth" action.
constexpr float LeastMaxWidth = 10;
/// The box of a text that is narrower than this, so that it can still be picked.
constexpr float NarrowBox = 0.15f;

ZProperty WidthSlider(Symbol label) {
    return Slider(label, 100.f).Range(LeastMaxWidth, 500).Step(1).Units("px");
}

} // namespace

void ZLabelBehavior::BehaviorSetup() {
    IdentifyReadout();
    const TextList alignments{"Left", "Center", "Right"};

    AddProperty("Text", TextField("lbl_dsp_text", "Edit text in Appearance tab").Category("Text"));
    AddProperty("Alignment", Choice("lbl_dsp_aligment", alignments, "Center"));
    AddAction("SetAlignment", Choice("lbl_dsp_set_aligment", alignments, "Center"), Sets("Alignment"));
    AddTextColors(0.1f);
    AddProperty("Multiple Lines", Toggle("lbl_dsp_mul_line", true));
    AddAction("SetMultipleLines", Toggle("lbl_dsp_set_mul_line", true), Sets("Multiple Lines"));
    AddProperty("Max Width", WidthSlider("lbl_dsp_max_width"));
    // An action's number need not come from the slider, so the floor is applied again: 3 is stored
    // as 10. The slider's upper end of 500 is not enforced here.
    AddAction("SetMaxWidth", WidthSlider("lbl_dsp_set_max_width"),
              [](ZLabelBehavior& self, float width) { self.SetProperty("Max Width", std::max(width, LeastMaxWidth)); });
    AddFont(7);
    AddDepthIndex(50);
    AddAction("SetText", TextField("lbl_dsp_set_text"), Sets("Text"));
    AddAction("AppendText", TextField("lbl_dsp_app_text"),
              [](ZLabelBehavior& self, const std::string& more) { self.SetProperty("Text", self.Text() + more); });
    AddCondition("TextEqualTo", TextField("lbl_dsp_text_eq"), Equals("Text"));

    AddLabelComponent();
}

void ZLabelBehavior::ShowProperty(Symbol name) {
    if (name == "Text")
        ApplyText(Text());
    else if (name == "Alignment")
        ApplyAlignment();
    else if (name == "Max Width" || name == "Multiple Lines")
        UpdateBounds();
    else
        TextBehavior::ShowProperty(name);
}

void ZLabelBehavior::ApplyText(std::string_view text) {
    const std::string_view shown = WithoutCaret(text);
    // The placeholder stands in for an empty text only while the behaviour is not running, and an
    // empty label stays empty during play. Only the shown text changes; the property keeps what
    // was typed.
    ShowText(std::string(shown.empty() && !behaviorRunning ? "no text" : shown));
}

void ZLabelBehavior::ApplyAlignment() {
    const std::string alignment = Get("Alignment").ToText();
    // Anything other than "Left" or "Center" ends up as right alignment, an empty text included.
    textRenderer->SetAlignment(alignment == "Left"     ? TextAlignment::Left
                               : alignment == "Center" ? TextAlignment::Center
                                                       : TextAlignment::Right);
}

void ZLabelBehavior::FitBox() {
    TextRenderer& text = *textRenderer;
    const bool wraps = Get("Multiple Lines").ToBool(true);
    const float maxWidth = Get("Max Width").ToFloat(100) / PixelsPerUnit;
    // With wrapping, the width stays at the maximum. Without it, the box grows with its line: a
    // maximum of 1 and a text 3 wide give 3.
    const float fullWidth = wraps ? maxWidth : std::max(maxWidth, text.PreferredWidth());
    // The chosen width is used unless the text or the maximum is very small. With "Max Width" at
    // 100, fullWidth is 1 when wrapping: a text 0.08 wide gets a box of 0.15, and one 0.5 wide
    // gets the full 1. At 10, fullWidth is 0.1, so the box is 0.15 for every text.
    const float width = std::min(text.PreferredWidth(), fullWidth) < NarrowBox ? NarrowBox : fullWidth;

    text.SetWordWrap(wraps);
    // The height depends on the width.
    text.SetBoxSize({width, 0});
    text.SetBoxSize({width, text.PreferredHeight()});
}

} // namespace zavvo
