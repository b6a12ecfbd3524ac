#pragma once

#include "behaviours/motion/controls/ControlBehavior.h"
#include "engine/widgets/TextFieldWidget.h"

namespace zavvo {

/// One line of text that the player can type in, kept in "Value".
class ZTextInputBehavior final : public ControlBehavior {
public:
    static constexpr BehaviorDeclaration Declaration{.className = "ZTextInputBehavior",
                                                     .name = "Text Input",
                                                     .version = {2, 0, 0},
                                                     .attributes = ObjectBase,
                                                     .kind = BehaviorKind::Interface,
                                                     .icon = "GUIElements/B_Input.png",
                                                     .chipIcon = "GUIElements/B_Input"};

    static constexpr const char* TemplatePath = "Objects/2d Scene/InpuField";
    static void BuildTemplate(Node& node);

    const TextFieldWidget& Field() const { return *textInput; }

    void AppendText(const std::string& text) { SetProperty("Value", Get("Value").ToText() + text); }
    bool TextSameAs(const std::string& text) const;
    bool TextDifferentThan(const std::string& text) const { return !TextSameAs(text); }

    void RuntimeToggledLogic() override { textInput->SetInteractable(behaviorRunning); }

private:
    void BehaviorSetup() override;
    void Apply(Symbol name) override;
    void RefreshValue(std::string_view text);

    Handle<TextFieldWidget> textInput;
};

} // namespace zavvo
