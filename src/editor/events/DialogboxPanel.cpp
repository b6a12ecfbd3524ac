/*
 * Fills the picker for one chip, either with a tile for each offer or with a property widget for a
 * raw value. Both ways go through Begin, which sets the heading and empties the sheet before
 * anything is added. Choices leave through EventEditorPanel, which holds the current chip; no
 * phrase is written here.
 */
#include "editor/events/DialogboxPanel.h"

#include "editor/events/DialogBoxItemUI.h"
#include "editor/events/EventEditorPanel.h"
#include "editor/events/PhraseUI.h"
#include "editor/inspector/widgets/PropertyWidgets.h"
#include "engine/scene/Guarded.h"

namespace zavvo {

void DialogboxPanel::Clear() {
    // A picture still on its way compares its own number with this one, finds it outdated and adds
    // no tile.
    ++filling;
    for (QObject* item : items->Items())
        EventEditorPanel::Discard(*item);
    items->Clear();
    if (paramItem)
        paramItem->GetNode().Destroy();
    keys = false;
    emit changed();
}

void DialogboxPanel::Begin(const BlockUI& block) {
    constexpr const char* Questions[][2] = {{"lbl_ask_condition_object", "lbl_ask_action_object"},
                                            {"lbl_ask_condition_category", "lbl_ask_action_category"},
                                            {"lbl_ask_condition", "lbl_ask_action"},
                                            {"lbl_ask_parameter", "lbl_ask_parameter"}};
    isAction = block.phrase.IsAction();
    // Rows follow the order of BlockType, and the column is 1 for an action: its Method chip reads
    // row 2, column 1, which is lbl_ask_action.
    question = Questions[static_cast<int>(block.blockType)][isAction];
    Clear();
}

void DialogboxPanel::ShowOffers(const BlockUI& block, const Offers& offers) {
    // With the raw value as the only offer there is nothing to pick from, so the widget opens at
    // once.
    if (offers.size() == 1 && offers.front().rawValue)
        return ShowWidget(block);
    Begin(block);
    // The list of keyboard keys starts with UpArrow, which tells it from the mouse buttons.
    keys = !offers.empty() && offers.front().value == ChipValue(Value(KeyCode::UpArrow));
    emit changed();

    const ChipValue held = ReadChip(*block.phrase.phrase, block.blockType);
    for (const Offer& offer : offers) {
        // An empty chip marks no tile, even where an offer's own value is empty.
        const bool current = !IsEmpty(held) && offer.value == held;
        const auto add = [self = Handle<DialogboxPanel>(this), mine = filling, offer,
                          current](const TexturePtr& picture) {
            if (self && self->filling == mine)
                self->items->Append(*new DialogBoxItemUI(offer, picture, current, self.Get()));
        };
        if (offer.picture.asset)
            offer.picture.Load(add);
        else
            add(nullptr);
    }
}

void DialogboxPanel::ShowWidget(const BlockUI& block) {
    Begin(block);
    const EventBlockPhrase& phrase = *block.phrase.phrase;
    if (const ZProperty* descriptor = phrase.Descriptor()) {
        // A copy, because the held value and the cleared hints are for this widget alone.
        ZProperty property = descriptor->Copy();
        property.behavior = phrase.DescribedBehavior();
        if (const Value& held = phrase.FirstParameter(); !held.IsNull() && !held.Is<Handle<Object>>()) {
            property.value = held;
            // With these the fields would show where the object stands now.
            EditorHints& hints = property.EditHints();
            hints.followX.clear();
            hints.followY.clear();
        }
        paramItem = CreatePropertyWidget(property, GetNode(), true);
    }
    emit changed();
}

QObject* DialogboxPanel::ParamItem() const {
    return paramItem.Get();
}

void DialogboxPanel::Confirm() {
    if (paramItem)
        Guarded("Choosing a value", [&] { EventEditorPanel::I().UpdateBlock(paramItem->GetValue()); });
}

void DialogboxPanel::Close() {
    EventEditorPanel::I().CloseDialogbox();
}

} // namespace zavvo
