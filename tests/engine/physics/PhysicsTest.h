#pragma once

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "support/EngineTest.h"

namespace zavvo {

/// Writes down its node's contacts: "+" for a begin, "-" for an end, and "=" for a run of stays.
class ContactLog final : public Component, public ContactListener {
public:
    std::string events;
    std::optional<Contact> first;
    std::function<void(const Contact&)> onBegin;
    int stays = 0;
    /// Before the first step.
    bool staysOnlyAfterSwitches = false;

private:
    bool HearsStaysOnlyAfterSwitches() const override { return staysOnlyAfterSwitches; }
    void OnContactBegin(const Contact& contact) override {
        events += '+';
        if (!first)
            first.emplace(contact);
        if (onBegin)
            onBegin(contact);
    }
    void OnContactStay(const Contact&) override {
        ++stays;
        events += events.ends_with('=') ? "" : "=";
    }
    void OnContactEnd(const Contact&) override { events += '-'; }
};

/// A scene as games have it: local lengths are metres, under a root that is scaled by ten.
class PhysicsTest : public EngineTest {
protected:
    struct Thing {
        Node& node;
        Collider& collider;
        RigidBody& body;
        ContactLog& log;

        Vec2 At() const { return node.LocalPosition(); }
        void MoveTo(Vec2 metres) const { node.SetLocalPosition({metres, 0}); }
        Thing Dynamic(float gravityScale = 1) const {
            body.SetKinematic(false);
            body.SetGravityScale(gravityScale);
            return *this;
        }
    };

    PhysicsTest() { root.SetLocalScale({10, 10, 1}); }

    template <class Shape, class Size> Thing Add(Vec2 position, Size size) {
        Node& node = Node::Create("thing", &root);
        node.SetLocalPosition({position, 0});
        return {node, node.AddComponent<Shape>(size), node.AddComponent<RigidBody>(), node.AddComponent<ContactLog>()};
    }
    Thing Box(Vec2 position, Vec2 size = {1, 1}) { return Add<BoxCollider>(position, size); }
    Thing Ball(Vec2 position, float radius = 0.5f) { return Add<CircleCollider>(position, radius); }
    /// Its top is at y = 0.
    Thing Ground() { return Box({0, -0.5f}, {100, 1}); }

    /// One physics step to a frame.
    void Steps(int count = 1) { Step(count, 0.02); }

    Node& root = Node::Create("Root");
};

} // namespace zavvo
