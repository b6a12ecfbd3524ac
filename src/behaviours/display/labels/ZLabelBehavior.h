/*
 * Declares a label whose text, alignment and width live in properties, with overrides that carry
 * changes to the renderer held by TextBehavior. FitBox replaces the base's box, which is as large
 * as the text, and is reached through the base's UpdateBounds.
 */
#pragma once

#include "behaviours/display/labels/TextBehavior.h"

namespace zavvo {

/// A piece of text that wraps in a box of a chosen width.
class ZLabelBehavior final : public TextBehavior {
public:
    static constexpr BehaviorDeclaration Declaration{.className = "ZLabelBehavior",
                                                     .name = "Label",
                                                     .version = {2, 0, 0},
                                                     .attributes = ObjectBase,
                                                     .kind = BehaviorKind::Interface,
                                                     .icon = "GUIElements/B_Text.png",
                                                     .chipIcon = "GUIElements/B_Text"};

    // The text as stored, which can be empty or end in a caret; ApplyText decides what is shown
    // instead.
    std::string Text() const { return Get("Text").ToText(); }

private:
    void BehaviorSetup() override;
    void ShowProperty(Symbol name) override;
    void FitBox() override;

    void ApplyText(std::string_view text);
    void ApplyAlignment();
};

} // namespace zavvo
