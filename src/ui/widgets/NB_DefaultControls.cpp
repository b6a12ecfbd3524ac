/*
 * Makes widgets and windows as they are before anyone configures them. A shared template
 * constructs, names and labels the widgets and passes `owner` to their constructor. Windows and
 * the window manager have no such owner and live as components on a node created for them.
 */
#include "ui/widgets/NB_DefaultControls.h"

#include "ui/pages/NB_WindowManager.h"
#include "ui/widgets/NB_Button.h"
#include "ui/widgets/NB_Dropdown.h"
#include "ui/widgets/NB_Toggle.h"

namespace zavvo::NB_DefaultControls {
namespace {

template <class Widget> Widget& Create(QObject& owner, const char* name, const char* label) {
    auto* widget = new Widget(&owner);
    widget->setObjectName(name);
    widget->SetText(label);
    return *widget;
}

} // namespace

NB_Button& CreateButton(QObject& owner) {
    return Create<NB_Button>(owner, "NB_Button", "Button");
}

NB_Toggle& CreateToggle(QObject& owner) {
    NB_Toggle& toggle = Create<NB_Toggle>(owner, "NB_Toggle", "Toggle");
    toggle.Set(true);
    return toggle;
}

NB_Dropdown& CreateDropdown(QObject& owner) {
    NB_Dropdown& dropdown = Create<NB_Dropdown>(owner, "NB_Dropdown", "");
    // The spelled-out vector type picks the overload for texts; whole options and sprites have
    // their own.
    dropdown.AddOptions(std::vector<std::string>{"Option A", "Option B", "Option C"});
    return dropdown;
}

NB_Window& CreateWindow() {
    Node& node = Node::Create("NB_Window");
    node.AddComponent<NB_WindowEvents>();
    return node.AddComponent<NB_Window>();
}

NB_WindowManager& CreateWindowManager() {
    return Node::Create("NB_WindowManager").AddComponent<NB_WindowManager>();
}

} // namespace zavvo::NB_DefaultControls
