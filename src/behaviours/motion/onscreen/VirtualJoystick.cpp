/*
 * Turns pointer input into a deflection that is read through the axis getters. Relays on the base
 * and the handle report presses on the joystick itself, while OnFrame follows a touch that may
 * begin anywhere. Both paths end in HandleDragPosition, which limits the vector and moves the
 * handle, and HandleUp centres it again. OnCreate relies on the node order laid down by
 * BuildTemplate: the base first, with the handle as its first child.
 */
#include "behaviours/motion/onscreen/VirtualJoystick.h"

#include "behaviours/motion/onscreen/JumpButton.h"
#include "behaviours/motion/onscreen/VirtualJoystickHandle.h"
#include "engine/input/Input.h"
#include "engine/widgets/ImageWidget.h"

namespace zavvo {
namespace {

constexpr float Diameter = 2.3f;
/// The handle's scale while it is dragged.
constexpr float SizeHandleDrag = 1.1f;
/// The deflection for each pixel that a touch anywhere travels.
constexpr float PowerDragScreen = 0.1f;

// The picture that is hit is a child of the node with the JumpButton, hence the search through the
// parents. Only the first node found counts.
bool IsOnJumpButton(Vec2 pixel) {
    const std::vector<Node*> nodes = Picking::NodesAt(pixel);
    return !nodes.empty() && nodes.front()->GetComponentInParents<JumpButton>();
}

} // namespace

void VirtualJoystick::BuildTemplate(Node& root) {
    ImageWidget& base = AddDisc(root, "Background", "Sprites/JoystickBase", Diameter, 0);
    ImageWidget& handle = AddDisc(base.GetNode(), "Handle", "Sprites/JoystickHandle", Diameter * 0.56f, 1);
    AddLabel(handle.GetNode(), 2.3f, 2);
    root.AddComponent<VirtualJoystick>();
}

VirtualJoystick::VirtualJoystick() : OnScreenControl(Diameter) {}

void VirtualJoystick::OnCreate() {
    Node& base = *GetNode().Children().front();
    Node& handle = *base.Children().front();
    backgroundJoystick = base.GetComponent<ImageWidget>();
    joystickHandle = handle.GetComponent<ImageWidget>();

    for (Node* part : {&base, &handle}) {
        auto& relay = part->AddComponent<VirtualJoystickHandle>();
        const auto steer = [this](const PointerEvent& event) { HandleDrag(event.position); };
        relay.OnPointerDownEvent.Subscribe(this, steer);
        relay.OnDragEvent.Subscribe(this, steer);
        relay.OnPointerUpEvent.Subscribe(this, [this](const PointerEvent&) { HandleUp(); });
    }
}

// A control hidden in mid-drag may miss the release, so each showing starts centred and with no
// touch in progress.
void VirtualJoystick::OnEnable() {
    freeTouch = FreeTouch::None;
    HandleUp();
}

void VirtualJoystick::OnFrame() {
    const Vec2 pointer = Input::PointerPosition();
    // The exchange makes HandleUp run once, and only after a steering free touch; the relays
    // report their own release. A button already held when the control appears counts as a new
    // touch.
    if (!Input::IsHeld(KeyCode::Mouse0)) {
        if (std::exchange(freeTouch, FreeTouch::None) == FreeTouch::Steering)
            HandleUp();
    } else if (freeTouch == FreeTouch::None || Input::WentDown(KeyCode::Mouse0)) {
        BeginTouch(pointer);
    }

    // Moving 5 pixels to the right gives (0.5, 0), and from 10 pixels on the deflection is full.
    if (freeTouch == FreeTouch::Steering && AnyTouchActivatesControl)
        HandleDragPosition((pointer - downMousePosition) * PowerDragScreen);
    else if (freeTouch == FreeTouch::Steering)
        HandleDrag(pointer);

    // Read from the handle because the base's alpha may have been set to 0 here in an earlier
    // frame.
    const Color color = joystickHandle->GetColor();
    backgroundJoystick->SetColor(VisibleWhenNotActive ? color : color.WithAlpha(dragging ? 1 : 0));
}

void VirtualJoystick::BeginTouch(Vec2 pixel) {
    // Letting go of the joystick stops the object, which would cut short the jump that the same touch asks for.
    const bool steers = (AnyTouchActivatesControl || PositionAtTouchLocation) && !IsOnJumpButton(pixel);
    // Ignored differs from None: it keeps OnFrame from judging the same touch again in the next
    // frame.
    freeTouch = steers ? FreeTouch::Steering : FreeTouch::Ignored;
    downMousePosition = pixel;
    if (const std::optional<Vec2> point = Picking::WorldPoint(GetNode(), pixel);
        point && steers && PositionAtTouchLocation)
        GetNode().SetPosition(Vec3(*point, 0));
}

void VirtualJoystick::HandleDrag(Vec2 pixel) {
    if (const std::optional<Vec2> point = Picking::LocalPoint(backgroundJoystick->GetNode(), pixel))
        HandleDragPosition(*point / backgroundJoystick->Size());
}

void VirtualJoystick::HandleDragPosition(Vec2 deflection) {
    dragging = true;
    // (0.3, 0.4) passes unchanged, while (3, 4) has length 5 and becomes (0.6, 0.8). The test also
    // keeps a zero vector away from Normalized.
    inputVector = glm::length(deflection) < 1 ? deflection : Normalized(deflection);
    joystickHandle->GetNode().SetLocalPosition({inputVector * backgroundJoystick->Size() / 3.f, 0});
    joystickHandle->GetNode().SetLocalScale(Vec3(SizeHandleDrag));
}

void VirtualJoystick::HandleUp() {
    dragging = false;
    inputVector = Vec2(0);
    joystickHandle->GetNode().SetLocalPosition(Vec3(0));
    joystickHandle->GetNode().SetLocalScale(Vec3(1));
}

} // namespace zavvo
