/*
 * Draws one chip of a phrase and passes the user's choice on to that phrase. Its lit state goes
 * through SetOn, which tells the manager to open or close the picker.
 */
#include "editor/events/ZBlockUI.h"

#include "editor/events/ChipLook.h"
#include "editor/events/PhraseUI.h"
#include "editor/events/ZEventManagerUI.h"
#include "engine/scene/Guarded.h"
#include "platform/QtText.h"
#include "ui/localization/Localization.h"

namespace zavvo {

ZBlockUI::ZBlockUI(PhraseUI& phrase, BlockType blockType) : QObject(&phrase), phrase(phrase), blockType(blockType) {
    Init();
}

void ZBlockUI::Init() {
    constexpr const char* Hints[] = {"lbl_choose_obj", "lbl_choose_beh", "lbl_choose_meth", "lbl_choose_param"};
    Draw({Localization::GetString(Hints[static_cast<int>(blockType)]), ChipIcons::Unchosen}, false);
}

void ZBlockUI::UpdateValue(const ChipValue& value) {
    WriteChip(*phrase.phrase, blockType, value);
}

void ZBlockUI::Refresh() {
    // Without a look the chip keeps what was drawn before.
    if (const std::optional<ChipLook> look = LookOfChip(*phrase.phrase, blockType))
        Draw(*look, true);
}

void ZBlockUI::Draw(const ChipLook& look, bool isChosen) {
    const std::optional<Color>& color = look.picture.tint;
    chosen = isChosen;
    text = ToQt(look.text);
    icon = ToQt(look.picture.icon);
    tint = color ? QColor::fromRgbF(Clamp01(color->r), Clamp01(color->g), Clamp01(color->b)) : QVariant();
    picture.clear();
    emit changed();
    // The picture may arrive late. If drawing went from 5 to 6 meanwhile, the picture asked for at
    // 5 is dropped, as is one for a deleted chip.
    look.picture.Load([self = QPointer(this), mine = ++drawing](const TexturePtr& texture) {
        if (!self || self->drawing != mine)
            return;
        self->picture = QVariant::fromValue(texture);
        emit self->changed();
    });
}

void ZBlockUI::SetShown(bool value) {
    if (std::exchange(shown, value) != value)
        emit changed();
}

void ZBlockUI::SetOn(bool value) {
    // Ends the round trip, since SetCurrentBlock may call SetOn on chips. The flag has to change
    // first, because SetCurrentBlock reads it.
    if (std::exchange(isOn, value) == value)
        return;
    emit changed();
    ZEventManagerUI::I().SetCurrentBlock(*this);
}

void ZBlockUI::Press() {
    Guarded("Opening a chip", [&] { SetOn(!isOn); });
}

} // namespace zavvo
