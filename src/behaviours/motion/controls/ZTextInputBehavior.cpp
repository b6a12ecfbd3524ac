#include "behaviours/motion/controls/ZTextInputBehavior.h"

#include "engine/resources/Templates.h"
#include "engine/values/Strings.h"
#include "services/resources/FontManager.h"

namespace zavvo {
namespace {

/// In metres.
constexpr Vec2 FieldSize{1, 0.26f};

} // namespace

void ZTextInputBehavior::BuildTemplate(Node& node) {
    Node::Create("Field", &node).AddComponent<TextFieldWidget>(FieldSize).SetFont(FontManager::I().newfonts.front());
}

void ZTextInputBehavior::BehaviorSetup() {
    using Self = ZTextInputBehavior;
    Identify();
    AddCategoryIcon("Appearance", "Behaviors/Appearance.png");
    AddCategoryIcon("Position", "Behaviors/Position.png");

    AddProperty("Value", TextField("lbl_dsp_value", "Text Input"));
    AddDepthIndex();
    AddAction("SetText", TextField("lbl_dsp_set_text"), Sets("Value"));
    AddAction("AppendText", TextField("lbl_dsp_app_text"), &Self::AppendText);
    AddCondition("TextSameAs", TextField("lbl_dsp_text_eq"), &Self::TextSameAs);
    AddCondition("TextDifferentThan", TextField("lbl_dsp_text_neq"), &Self::TextDifferentThan);

    Node& field = *Handle<Node>(Templates::Instantiate(TemplatePath, &GetNode()));
    field.SetName("Text Input");
    textInput = field.GetComponentInTree<TextFieldWidget>();
    textInput->SetInteractable(false);
    textInput->textChanged.Subscribe(this, [this](const std::string& text) { RefreshValue(text); });
    ReportSize({FieldSize, 1});
}

void ZTextInputBehavior::Apply(Symbol name) {
    if (name == "Value") {
        textInput->SetText(Get(name).ToText());
    } else if (name == "Depth Index") {
        if (const std::optional<int> depth = Get(name).TryInt())
            textInput->SetSortingOrder(SortingOrderOf(*depth));
    }
}

void ZTextInputBehavior::RefreshValue(std::string_view text) {
    const std::string value(TrimEnd(text, "|"));
    SetProperty("Value", value);
    textInput->SetText(value);
}

bool ZTextInputBehavior::TextSameAs(const std::string& text) const {
    const std::string* value = Get("Value").As<std::string>();
    return value ? *value == text : text.empty();
}

} // namespace zavvo
