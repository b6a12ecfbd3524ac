#pragma once

class QObject;

namespace zavvo {

class ButtonState;
class DropdownState;
class ToggleState;
class PageWindow;
class PageManager;

/// Widgets as they are before a screen has set them up: a button "Button", a toggle "Toggle" that is on, and a
/// dropdown of "Option A", "Option B" and "Option C" that shows the first.
///
/// A control here is a widget and its face. The widget holds the state, and the face (`Button`, `Switch` or
/// `Dropdown` of ui/controls, given the widget as `widget`) is the control's whole look: its label, background,
/// checkmark, arrow and list of items, at the sizes and in the colours of the theme. So this factory makes the
/// widgets, and the faces build the rest; there is no second look to make in C++.
namespace DefaultControls {

ButtonState& CreateButton(QObject& owner);
ToggleState& CreateToggle(QObject& owner);
DropdownState& CreateDropdown(QObject& owner);
/// Each on a node of its own.
PageWindow& CreateWindow();
PageManager& CreateWindowManager();

} // namespace DefaultControls
} // namespace zavvo
