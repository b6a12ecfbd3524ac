/*
 * Holds the options, the chosen index and the open state of a drop-down list. Whoever changes the
 * options ends in `RefreshShownValue`, which announces both the items and the caption. The index
 * is not adjusted then; `ShownOption` keeps the lookup within the list instead.
 */
#include "ui/widgets/NB_Dropdown.h"

#include "engine/Time.h"

namespace zavvo {
namespace {

constexpr double ClosingSeconds = 0.15;

// Without a sprite the result is an invalid QVariant, which QML sees as undefined.
QVariant ImageOf(const NB_Dropdown::OptionData& option) {
    return option.image ? QVariant::fromValue(option.image->texture) : QVariant();
}

} // namespace

void NB_Dropdown::SetOptions(std::vector<OptionData> list) {
    options = std::move(list);
    RefreshShownValue();
}

void NB_Dropdown::AddOptions(const std::vector<OptionData>& list) {
    options.insert(options.end(), list.begin(), list.end());
    RefreshShownValue();
}

void NB_Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& label : texts)
        options.push_back({label, nullptr});
    RefreshShownValue();
}

void NB_Dropdown::AddOptions(const std::vector<SpritePtr>& images) {
    for (const SpritePtr& image : images)
        options.push_back({{}, image});
    RefreshShownValue();
}

void NB_Dropdown::RefreshShownValue() {
    emit optionsChanged();
    emit changed();
}

// The index is clamped, not refused: with three options, -1 selects 0 and 9 selects 2. Listeners
// get the clamped value.
void NB_Dropdown::SetValue(int index) {
    if (index == value || options.empty())
        return;
    Change(value, std::clamp(index, 0, static_cast<int>(options.size()) - 1));
    onValueChanged(value);
}

const NB_Dropdown::OptionData& NB_Dropdown::ShownOption() const {
    static const OptionData noOption;
    return options.empty() ? noOption : options[std::min<std::size_t>(value, options.size() - 1)];
}

QString NB_Dropdown::CaptionText() const {
    return QString::fromStdString(ShownOption().text);
}

QVariant NB_Dropdown::CaptionImage() const {
    return ImageOf(ShownOption());
}

QVariantList NB_Dropdown::Items() const {
    QVariantList items;
    for (const OptionData& option : options)
        items.append(QVariantMap{{"text", QString::fromStdString(option.text)}, {"image", ImageOf(option)}});
    return items;
}

void NB_Dropdown::Show() {
    if (TakesInput() && Time::RealNow() >= closedUntil)
        Change(shown, true);
}

// A list closed at 10.0 ignores `Show` until 10.15. Hiding a closed list leaves that time as it
// is.
void NB_Dropdown::Hide() {
    if (Change(shown, false))
        closedUntil = Time::RealNow() + ClosingSeconds;
}

// The list is closed first, so listeners to the new value already find it hidden.
void NB_Dropdown::Select(int index) {
    Hide();
    SetValue(index);
}

} // namespace zavvo
