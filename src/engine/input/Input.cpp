/*
 * Collects posted events and turns them into a state that stands still for a frame. The `Post`
 * functions only queue; `InputState::BeginFrame` takes the queues in before any component hook
 * runs, and the queries read the result. Each function reaches that state through the engine,
 * which creates it on first use, so an `Engine` must exist.
 */
#include "engine/input/Input.h"

#include "engine/Engine.h"
#include "engine/input/Controllers.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/input/TouchTracker.h"
#include "platform/system/Device.h"

namespace zavvo {
namespace {

/// A key's state in this frame, and the changes that are still to come.
class Key {
public:
    // Pending changes are flips, so an odd number means that the key will end up opposite to
    // `held`. A post that agrees with that outcome is ignored, as keyboard repeats are. At 5
    // pending, one more post leaves 4: the parity still turns, so the final state is right.
    void Post(bool down) {
        if (down == (held != (pendingChanges % 2 == 1)))
            return;
        // Taps that pile up during slow frames are dropped in pairs, so the key never lags far behind the finger.
        pendingChanges += pendingChanges < MostPendingChanges ? 1 : -1;
    }

    void Latch() {
        // Rewritten in every frame, so a change shows for one frame only. Press and release posted
        // together leave 2 pending: down in this frame, up in the next.
        changed = pendingChanges > 0;
        if (changed) {
            --pendingChanges;
            held = !held;
        }
    }

    bool held = false;
    bool changed = false;

private:
    static constexpr int MostPendingChanges = 5;

    // From 0 to `MostPendingChanges`. A count is enough, since the changes can only alternate.
    int pendingChanges = 0;
};

class InputState final : public EngineSystem {
public:
    // Throws `std::out_of_range` for a code beyond the table.
    Key& KeyOf(KeyCode code) { return keys.at(static_cast<std::size_t>(code)); }

    std::array<Key, KeyCodeCount> keys;
    TouchTracker touches;
    Controllers controllers;
    std::vector<Keystroke> keystrokes;
    std::vector<Keystroke> postedKeystrokes;
    float wheel = 0;
    float postedWheel = 0;

private:
    void BeginFrame() override {
        // Touches come first because `Mouse0` is derived from them. Its change is posted and then
        // latched in the same frame; latching the keys earlier would show the button a frame late.
        touches.Latch();
        KeyOf(KeyCode::Mouse0).Post(touches.IsPrimaryHeld());
        for (Key& key : keys)
            key.Latch();
        controllers.Latch();
        // Emptying the queue as it is taken makes keystrokes posted during the frame wait for the
        // next one.
        keystrokes = std::exchange(postedKeystrokes, {});
        wheel = std::exchange(postedWheel, 0);
    }

    void DispatchPointerEvents() override { dispatcher.Dispatch(touches.Touches()); }

    PointerDispatcher dispatcher;
};

InputState& State() {
    return Engine::Get<InputState>();
}

// The up and down arrows act as Home and End. Keys without an editing meaning give nothing; their
// characters come through `PostText`.
std::optional<Keystroke::Kind> KeystrokeOf(KeyCode key) {
    switch (key) {
    case KeyCode::Backspace: return Keystroke::Kind::Backspace;
    case KeyCode::Delete: return Keystroke::Kind::Delete;
    case KeyCode::LeftArrow: return Keystroke::Kind::Left;
    case KeyCode::RightArrow: return Keystroke::Kind::Right;
    case KeyCode::UpArrow: return Keystroke::Kind::Home;
    case KeyCode::DownArrow: return Keystroke::Kind::End;
    case KeyCode::Return: return Keystroke::Kind::Submit;
    case KeyCode::Escape: return Keystroke::Kind::Cancel;
    default: return std::nullopt;
    }
}

} // namespace

bool Input::IsHeld(KeyCode key) {
    return State().KeyOf(key).held;
}

bool Input::WentDown(KeyCode key) {
    const Key& state = State().KeyOf(key);
    return state.changed && state.held;
}

bool Input::WentUp(KeyCode key) {
    const Key& state = State().KeyOf(key);
    return state.changed && !state.held;
}

bool Input::IsHeldOrWentUp(KeyCode key) {
    const Key& state = State().KeyOf(key);
    return state.held || state.changed;
}

Vec2 Input::PointerPosition() {
    return State().touches.PointerPosition();
}

std::span<const Touch> Input::Touches() {
    return State().touches.Touches();
}

std::span<const Keystroke> Input::Keystrokes() {
    return State().keystrokes;
}

// Read straight from the device, so unlike the other answers it is not latched at the start of the
// frame.
Vec3 Input::Acceleration() {
    const auto [x, y, z] = Device::Current().acceleration;
    return {x, y, z};
}

std::vector<std::string> Input::ControllerNames() {
    return State().controllers.Names();
}

float Input::Axis(std::string_view name) {
    if (name == "Mouse ScrollWheel")
        return State().wheel * 0.1f;
    if (name == "HorizontalAxis")
        return State().controllers.Stick().x;
    if (name == "VerticalAxis")
        return State().controllers.Stick().y;
    return 0;
}

bool Input::IsButtonHeld(std::string_view name) {
    return State().controllers.IsHeld(name);
}

// Compares the two snapshots. If one pad lets go while another of the same name presses, the
// button counts as held throughout and neither change is reported.
bool Input::ButtonWentDown(std::string_view name) {
    return State().controllers.IsHeld(name) && !State().controllers.WasHeld(name);
}

bool Input::ButtonWentUp(std::string_view name) {
    return !State().controllers.IsHeld(name) && State().controllers.WasHeld(name);
}

void Input::PostKey(KeyCode key, bool down) {
    // The left button goes in as touch 0. Posted to the key itself, it would be overruled by the
    // next `BeginFrame`, which sets `Mouse0` from the touches.
    if (key == KeyCode::Mouse0)
        State().touches.Post(0, down ? Touch::Phase::Began : Touch::Phase::Ended, std::nullopt);
    else if (key != KeyCode::None)
        State().KeyOf(key).Post(down);
    // Independent of the key's state, so a repeat that `Key::Post` ignores still moves or deletes
    // in a text field.
    if (const auto kind = KeystrokeOf(key); kind && down)
        PostKeystroke(*kind);
}

void Input::PostText(std::string text) {
    State().postedKeystrokes.push_back({Keystroke::Kind::Text, std::move(text)});
}

void Input::PostKeystroke(Keystroke::Kind kind) {
    State().postedKeystrokes.push_back({kind, {}});
}

void Input::PostPointerDown(Vec2 position, int id) {
    State().touches.Post(id, Touch::Phase::Began, position);
}

void Input::PostPointerMove(Vec2 position, int id) {
    State().touches.Post(id, Touch::Phase::Moved, position);
}

void Input::PostPointerUp(Vec2 position, int id) {
    State().touches.Post(id, Touch::Phase::Ended, position);
}

void Input::PostPointerCancel(int id) {
    State().touches.Post(id, Touch::Phase::Canceled, std::nullopt);
}

void Input::PostWheel(float notches) {
    // Adds up, so several turns between two frames count together: 1, 1 and -1 make 1 notch, which
    // `Axis` reports as 0.1.
    State().postedWheel += notches;
}

void Input::PostControllers(std::vector<GamePadState> controllers) {
    State().controllers.Replace(std::move(controllers));
}

void Input::ReleaseAll() {
    InputState& state = State();
    state.touches.CancelAll();
    for (Key& key : state.keys) {
        // `Mouse0` is left out because it follows the cancelled touches in the next `BeginFrame`.
        // For keys that are already up the post changes nothing.
        if (&key != &state.KeyOf(KeyCode::Mouse0))
            key.Post(false);
    }
}

} // namespace zavvo
