#pragma once

#include "engine/math/Math.h"
#include "engine/values/KeyCode.h"

#include <span>
#include <string>
#include <vector>

namespace zavvo {

struct GamePadState;

/// A finger on the screen, or the mouse with its left button held.
struct Touch {
    /// `Canceled` ends a touch that the user did not lift: the window lost the focus, say.
    enum class Phase { Began, Moved, Stationary, Ended, Canceled };

    int id = 0;
    Phase phase = Phase::Began;
    Vec2 position{0};
    /// The travel since the last frame.
    Vec2 delta{0};

    bool IsLifted() const { return phase == Phase::Ended || phase == Phase::Canceled; }
};

/// One thing that the user did at the keyboard, as a text field sees it.
struct Keystroke {
    enum class Kind { Text, Backspace, Delete, Left, Right, Home, End, Submit, Cancel };

    Kind kind = Kind::Text;
    /// UTF-8.
    std::string text;
};

/// What the player is doing. The host (a window, a replay, a test) posts events whenever they happen, and the start of
/// each frame takes them in, so the answers hold for a whole frame.
///
/// A key or touch goes down or up at most once in a frame. After a press and release within one frame it is down and
/// held in that frame and up in the next, so no tap is too short to be seen.
///
/// Positions are pixels of the screen, from its bottom left corner.
namespace Input {

/// Keys and mouse buttons. `Mouse0` is also the first finger on a touch screen.
bool IsHeld(KeyCode key);
bool WentDown(KeyCode key);
bool WentUp(KeyCode key);
/// Held, or let go in this frame: the modifier of a chord whose keys were let go together.
bool IsHeldOrWentUp(KeyCode key);

/// Of the mouse or the first finger; where that was last, once it is lifted.
Vec2 PointerPosition();
/// Oldest first, those that were lifted in this frame included.
std::span<const Touch> Touches();

/// In order, with the keyboard's repeats.
std::span<const Keystroke> Keystrokes();

/// In units of gravity along the device's axes.
Vec3 Acceleration();

/// The family names of the game controllers that are plugged in, oldest first.
std::vector<std::string> ControllerNames();

/// "Mouse ScrollWheel": this frame's turn, 0.1 for each notch upwards. "HorizontalAxis", "VerticalAxis": the
/// controllers' left stick or direction pad, from -1 to 1, right and up positive. 0 for any other name.
float Axis(std::string_view name);

/// A controller's button is named by its place ("LeftButton", "RightButton", "UpperButton", "LowerButton") or letter
/// ("A", "B", "X", "Y"), followed by the controller's family without blanks: "LowerButtonXbox360".
bool IsButtonHeld(std::string_view name);
bool ButtonWentDown(std::string_view name);
bool ButtonWentUp(std::string_view name);

/// Post the keyboard's repeats too, as further presses. The keys that edit text make their `Keystroke` here.
void PostKey(KeyCode key, bool down);
/// What was typed or pasted, besides the `PostKey` of its keys.
void PostText(std::string text);
/// For the editing keys that have no `KeyCode`.
void PostKeystroke(Keystroke::Kind kind);

/// The left mouse button is pointer 0; fingers have whatever ids tell them apart. The mouse also moves while it is up.
void PostPointerDown(Vec2 position, int id = 0);
void PostPointerMove(Vec2 position, int id = 0);
void PostPointerUp(Vec2 position, int id = 0);
/// Ends a touch without a click.
void PostPointerCancel(int id = 0);

/// Upwards is positive.
void PostWheel(float notches);
/// From now on these stand in for the machine's own controllers.
void PostControllers(std::vector<GamePadState> controllers);

/// Lets go of every key and cancels every touch, for when their releases will go elsewhere. The engine calls it when
/// the application loses the focus.
void ReleaseAll();

} // namespace Input
} // namespace zavvo
