/*
 * Creates widgets and windows in their starting state. The widgets go through one template that
 * makes them Qt children of `owner`, so they die with it and the returned reference must not be
 * used afterwards. Windows and their manager take no owner: they are components on a newly created
 * node.
 */
#include "ui/widgets/DefaultControls.h"

#include "ui/pages/PageManager.h"
#include "ui/widgets/ButtonState.h"
#include "ui/widgets/DropdownState.h"
#include "ui/widgets/ToggleState.h"

namespace zavvo::DefaultControls {
namespace {

template <class Widget> Widget& Create(QObject& owner, const char* name, const char* label) {
    auto* widget = new Widget(&owner);
    widget->setObjectName(name);
    widget->SetText(label);
    return *widget;
}

} // namespace

ButtonState& CreateButton(QObject& owner) {
    return Create<ButtonState>(owner, "ButtonState", "Button");
}

ToggleState& CreateToggle(QObject& owner) {
    ToggleState& toggle = Create<ToggleState>(owner, "ToggleState", "Toggle");
    // No caller has the toggle yet, so nobody can be listening to this first change.
    toggle.Set(true);
    return toggle;
}

DropdownState& CreateDropdown(QObject& owner) {
    DropdownState& dropdown = Create<DropdownState>(owner, "DropdownState", "");
    dropdown.AddOptions(std::vector<std::string>{"Option A", "Option B", "Option C"});
    return dropdown;
}

PageWindow& CreateWindow() {
    Node& node = Node::Create("PageWindow");
    node.AddComponent<PageWindowEvents>();
    return node.AddComponent<PageWindow>();
}

PageManager& CreateWindowManager() {
    return Node::Create("PageManager").AddComponent<PageManager>();
}

} // namespace zavvo::DefaultControls
