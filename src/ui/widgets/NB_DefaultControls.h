#pragma once

class QObject;

namespace zavvo {

class NB_Button;
class NB_Dropdown;
class NB_Toggle;
class NB_Window;
class NB_WindowManager;

/// Widgets as they are before a screen has set them up. Their sizes and colours are those of their faces.
namespace NB_DefaultControls {

NB_Button& CreateButton(QObject& owner);
NB_Toggle& CreateToggle(QObject& owner);
NB_Dropdown& CreateDropdown(QObject& owner);
/// Each on a node of its own.
NB_Window& CreateWindow();
NB_WindowManager& CreateWindowManager();

} // namespace NB_DefaultControls
} // namespace zavvo
