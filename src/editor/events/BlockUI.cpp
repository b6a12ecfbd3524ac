/*
 * Turns one part of a phrase into the properties that the interface shows. Looks come from
 * LookOfChip, or from a hint when there is none, and pass through Draw, which announces them with
 * changed(). Press flips the chip through SetOn, which reports it to EventEditorPanel. Writing and
 * showing are separate steps: UpdateValue changes only the phrase, and the chip shows the new
 * value once Refresh is called.
 */
#include "editor/events/BlockUI.h"

#include "editor/events/ChipLook.h"
#include "editor/events/EventEditorPanel.h"
#include "editor/events/PhraseUI.h"
#include "engine/scene/Guarded.h"
#include "platform/QtText.h"
#include "ui/localization/Localization.h"

namespace zavvo {

BlockUI::BlockUI(PhraseUI& phrase, BlockType blockType) : QObject(&phrase), phrase(phrase), blockType(blockType) {
    // Drawn once: what the phrase holds, or else the hint that asks for it.
    if (const std::optional<ChipLook> look = LookOfChip(*phrase.phrase, blockType))
        Draw(*look, true);
    else
        Init();
}

void BlockUI::Init() {
    // Indexed by blockType, so the hints must stand in the order of BlockType's values.
    constexpr const char* Hints[] = {"lbl_choose_obj", "lbl_choose_beh", "lbl_choose_meth", "lbl_choose_param"};
    Draw({Localization::GetString(Hints[static_cast<int>(blockType)]), ChipIcons::Unchosen}, false);
}

void BlockUI::UpdateValue(const ChipValue& value) {
    WriteChip(*phrase.phrase, blockType, value);
}

void BlockUI::Refresh() {
    if (const std::optional<ChipLook> look = LookOfChip(*phrase.phrase, blockType))
        Draw(*look, true);
}

void BlockUI::Draw(const ChipLook& look, bool isChosen) {
    const std::optional<Color>& color = look.picture.tint;
    chosen = isChosen;
    text = ToQt(look.text);
    icon = ToQt(look.picture.icon);
    tint = color ? QColor::fromRgbF(Clamp01(color->r), Clamp01(color->g), Clamp01(color->b)) : QVariant();
    picture.clear();
    emit changed();
    // A picture that is still on its way for an earlier look is dropped when it arrives.
    const unsigned mine = ++drawing;
    // The count has already gone up, so a look without an asset also cancels a picture still
    // loading for an earlier one.
    if (!look.picture.asset)
        return;
    // The chip may be deleted before the picture arrives; the QPointer then reads as null.
    look.picture.Load([self = QPointer(this), mine](const TexturePtr& texture) {
        if (!self || self->drawing != mine)
            return;
        self->picture = QVariant::fromValue(texture);
        emit self->changed();
    });
}

void BlockUI::SetShown(bool value) {
    if (std::exchange(shown, value) != value)
        emit changed();
}

// The new state is stored before the panel hears of it, so a nested call with the same value ends
// at the first test. The panel is told of switching off as well as on.
void BlockUI::SetOn(bool value) {
    if (std::exchange(isOn, value) == value)
        return;
    emit changed();
    EventEditorPanel::I().SetCurrentBlock(*this);
}

void BlockUI::Press() {
    Guarded("Opening a chip", [&] { SetOn(!isOn); });
}

} // namespace zavvo
