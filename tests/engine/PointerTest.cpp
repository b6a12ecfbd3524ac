/*
 * Sends presses, moves and releases through the input system and checks which nodes hear of them
 * and in which order. The probes add a word for each event to one string that the fixture owns, so
 * a single comparison covers both the receivers and their sequence. Heard hands that string over
 * and empties it, and so each check begins where the last one ended. Each pointer call also runs a
 * frame, in which the event is delivered.
 */
#include "PointerScene.h"
#include "engine/input/PointerHandler.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/ImageWidget.h"

namespace zavvo {
namespace {

class PressProbe final : public Component, public PointerHandler {
public:
    explicit PressProbe(std::string& trace) : trace(trace) {}

    std::function<void()> onDown;

private:
    void OnPointerDown(const PointerEvent&) override {
        trace += GetNode().Name() + ":down ";
        // Comes last because it may destroy the node this probe belongs to; nothing of the probe
        // is used after it.
        if (onDown)
            onDown();
    }
    void OnPointerUp(const PointerEvent&) override { trace += GetNode().Name() + ":up "; }
    void OnPointerClick(const PointerEvent&) override { trace += GetNode().Name() + ":click "; }

    std::string& trace;
};

class DragProbe final : public Component, public DragHandler {
public:
    explicit DragProbe(std::string& trace) : trace(trace) {}

private:
    void OnBeginDrag(const PointerEvent&) override { trace += GetNode().Name() + ":begin "; }
    void OnDrag(const PointerEvent& event) override {
        // Measured from the press and not from the last move, so going from 11 back to 2 notes 2
        // and not -9.
        trace += fmt::format("{} ", (event.position - event.pressPosition).x);
    }
    void OnEndDrag(const PointerEvent&) override { trace += "end "; }

    std::string& trace;
};

class Pointer : public PointerScene {
protected:
    /// A box of 100 by 100 that notes its presses.
    Node& Box(std::string name, int order = 0, Node* parent = nullptr) {
        Node& node = Node::Create(std::move(name), parent);
        // The collider is the area that can be hit, and the sprite settles which of several hit
        // boxes is in front.
        node.AddComponent<BoxCollider>(Vec2(100));
        auto& sprite = node.AddComponent<SpriteRenderer>();
        sprite.SetSortingLayer(SortingLayer::Foreground);
        sprite.SetSortingOrder(order);
        node.AddComponent<PressProbe>(trace);
        return node;
    }

    std::string Heard() { return std::exchange(trace, ""); }

    std::string trace;
};

} // namespace

TEST_F(Pointer, APressGoesToWhatIsDrawnInFront) {
    camera.SetLayerMask(Camera::LayerBit(0));
    // Made after the main camera, so it draws over it. It looks at another part of the world, yet
    // its middle falls on the same screen point, and so one click can reach nodes of both cameras.
    auto& overlay = Node::Create("overlay").AddComponent<Camera>();
    overlay.SetLayerMask(Camera::LayerBit(8));
    overlay.GetNode().SetPosition(Vec2(5000, 0));

    // Expected first in spite of its low order: the camera in front decides before the sorting
    // order does.
    Node& panel = Box("panel", -50);
    panel.SetLayer(8);
    panel.SetPosition(Vec2(5000, 0));
    Node& widget = Node::Create("widget");
    widget.AddComponent<ImageWidget>().SetInteractable(true);
    widget.GetComponent<ImageWidget>()->SetSortingOrder(7);
    widget.AddComponent<PressProbe>(trace);
    Node& high = Box("high", 5);
    Node& near = Box("near");
    near.SetPosition(Vec3(0, 0, -1));
    Node& old = Box("old");
    Node& young = Box("young");
    Node& outlined = Node::Create("outlined");
    outlined.AddComponent<BoxCollider>(Vec2(100));
    // The line does not bring its node forward: the node is expected after all the sprites.
    outlined.AddComponent<LineRenderer>().SetSortingLayer(SortingLayer::Lines);
    outlined.AddComponent<PressProbe>(trace);
    // Neither camera shows layer 3, so the high order must not let this box catch the press.
    Box("unseen", 100).SetLayer(3);
    // Not set to be interactable, so it lets presses through to what is behind it.
    Node::Create("picture").AddComponent<ImageWidget>().SetSortingOrder(100);

    // Listed from front to back. Each round switches off the node that was hit, which leaves the
    // next one in front.
    for (Node* front : {&panel, &widget, &high, &near, &young, &old, &outlined}) {
        Click({0, 0});
        EXPECT_EQ(Heard(), fmt::format("{0}:down {0}:up {0}:click ", front->Name()));
        front->SetActive(false);
    }
    Click({0, 0});
    EXPECT_EQ(Heard(), "");
}

TEST_F(Pointer, PressesAndDragsBubbleApartAndStayWithTheirNode) {
    Node& parent = Box("parent");
    parent.AddComponent<DragProbe>(trace);
    Node& child = Box("child", 1, &parent);
    Box("other").SetPosition(Vec2(300, 0));

    Press({0, 0});
    // A move of 9 does not yet begin a drag, while one of 11 does. Once begun, the drag goes on
    // even when the pointer is back at 2.
    MoveTo({9, 0});
    EXPECT_EQ(Heard(), "child:down ");
    MoveTo({11, 0});
    Step(2);
    MoveTo({2, 0});
    // The release first drags to 300, then goes to the child that was pressed and not to the box
    // under the pointer, and after the drag there is no click.
    Release({300, 0});
    EXPECT_EQ(Heard(), "parent:begin 11 2 300 child:up end ");

    // The child's collider is still hit, but with no enabled handler there the press climbs to the
    // parent.
    child.GetComponent<PressProbe>()->SetEnabled(false);
    Click({0, 0});
    EXPECT_EQ(Heard(), "parent:down parent:up parent:click ");
}

TEST_F(Pointer, EachFingerHasItsOwnNodeAndACanceledOneDoesNotClick) {
    Box("left");
    Box("right").SetPosition(Vec2(300, 0));
    Press({0, 0}, 1);
    Press({300, 0}, 2);
    Release({300, 0}, 2);
    // Losing the focus cancels the finger that is still down: its node hears the up, so that it is
    // not left pressed, but no click.
    engine.NotifyFocus(false);
    Step();
    EXPECT_EQ(Heard(), "left:down right:down right:up right:click left:up ");
}

TEST_F(Pointer, ANodeMayDestroyItselfWhenPressed) {
    Box("behind");
    Node& box = Box("box");
    // The first probe destroys the node in the midst of the press. The probes added after it, and
    // the box behind, are expected to hear nothing, not even from the release that follows.
    box.GetComponent<PressProbe>()->onDown = [&] { box.Destroy(); };
    box.AddComponent<PressProbe>(trace);
    box.AddComponent<DragProbe>(trace);
    Press({0, 0});
    Release({30, 0});
    EXPECT_EQ(Heard(), "box:down ");
}

} // namespace zavvo
