/*
 * Keeps a list of options, the index of the chosen one and whether the list is open. Edits to the
 * list end in `RefreshShownValue`, so that the face reads the items and the caption again. They
 * leave the index alone, and `ShownOption` limits it at reading time.
 */
#include "ui/widgets/DropdownState.h"

#include "engine/Time.h"

namespace zavvo {
namespace {

constexpr double ClosingSeconds = 0.15;

QVariant ImageOf(const DropdownState::OptionData& option) {
    return option.image ? QVariant::fromValue(option.image->texture) : QVariant();
}

} // namespace

void DropdownState::SetOptions(std::vector<OptionData> list) {
    options = std::move(list);
    RefreshShownValue();
}

void DropdownState::AddOptions(const std::vector<OptionData>& list) {
    options.insert(options.end(), list.begin(), list.end());
    RefreshShownValue();
}

void DropdownState::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& label : texts)
        options.push_back({label, nullptr});
    RefreshShownValue();
}

void DropdownState::AddOptions(const std::vector<SpritePtr>& images) {
    for (const SpritePtr& image : images)
        options.push_back({{}, image});
    RefreshShownValue();
}

// The caption is announced by `changed`, so `optionsChanged` alone would leave the old one on
// display.
void DropdownState::RefreshShownValue() {
    emit optionsChanged();
    emit changed();
}

void DropdownState::SetValue(int index) {
    if (index == value || options.empty())
        return;
    // With three options, 7 becomes 2. `changed` goes out before `onValueChanged`.
    Change(value, std::clamp(index, 0, static_cast<int>(options.size()) - 1));
    onValueChanged(value);
}

// With `value` 4 and three options this is the option at index 2. The static empty option keeps
// the returned reference valid when there are none.
const DropdownState::OptionData& DropdownState::ShownOption() const {
    static const OptionData NoOption;
    return options.empty() ? NoOption : options[std::min<std::size_t>(value, options.size() - 1)];
}

QString DropdownState::CaptionText() const {
    return QString::fromStdString(ShownOption().text);
}

QVariant DropdownState::CaptionImage() const {
    return ImageOf(ShownOption());
}

QVariantList DropdownState::Items() const {
    QVariantList items;
    for (const OptionData& option : options)
        items.append(QVariantMap{{"text", QString::fromStdString(option.text)}, {"image", ImageOf(option)}});
    return items;
}

void DropdownState::Show() {
    if (TakesInput() && Time::RealNow() >= closedUntil)
        Change(shown, true);
}

// Only a list that was open starts the pause, so repeated calls do not lengthen it.
void DropdownState::Hide() {
    if (Change(shown, false))
        closedUntil = Time::RealNow() + ClosingSeconds;
}

void DropdownState::Select(int index) {
    Hide();
    SetValue(index);
}

} // namespace zavvo
