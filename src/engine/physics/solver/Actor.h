#pragma once

#include "engine/physics/RigidBody.h"
#include "engine/physics/solver/Units.h"
#include "engine/scene/Node.h"

namespace zavvo {

class Collider;
class ContactListener;
struct Contact;

/// A node's counterpart in Box2D: one body with the fixtures of all its colliders, kept in step with the node both
/// ways.
class Actor {
public:
    /// The components of a node that take part in physics at present.
    struct Parts {
        RigidBody* body = nullptr;
        std::vector<Collider*> colliders;

        static Parts Of(const Node& node);
        /// A node that neither touches nor moves is left out of the steps.
        bool NeedActor() const;
    };

    /// No two actors have the same `serial`.
    Actor(b2World& world, Node& node, std::uint32_t serial);
    Actor(const Actor&) = delete;
    Actor& operator=(const Actor&) = delete;

    static Actor& Of(b2Body& body) { return *reinterpret_cast<Actor*>(body.GetUserData().pointer); }

    void Rebuild(Parts newParts);
    /// Destroys the body. The actor is still good for reporting the end of its contacts.
    void Retire();
    /// Takes over a pose or scale that was written to the node.
    void FollowNode() {
        if (node->PoseVersion() != poseVersion)
            TakeNodePose();
    }
    /// Has it asked anew whom it may touch.
    void Refilter();

    /// In the next step a joint holds the body at this point of it.
    void ExpectJointAt(b2Vec2 anchor, bool motorised);

    /// Hands the body what was asked of it, and says whether the step can move it.
    bool BeginStep();
    /// Writes the outcome to the node, which its ancestors must have done before.
    void EndStep();

    void Notify(void (ContactListener::*hook)(const Contact&), const Contact& contact);

    /// Asks for the memory that a step reads of the node, the body and its rigid body, which lie far apart, ahead of
    /// its use.
    void Prefetch() const {
        zavvo::Prefetch(node);
        zavvo::Prefetch(body);
        zavvo::Prefetch(parts.body);
    }

    std::uint32_t Serial() const { return serial; }
    std::uint64_t NodeId() const { return nodeId; }
    /// Null once the node is destroyed.
    Node* LiveNode() const { return nodeHandle; }
    bool IsRetired() const { return !body; }
    b2Body& Body() const { return *body; }
    bool IsDynamic() const { return dynamic; }
    /// 0 for what cannot be pushed.
    float Mass() const { return dynamic ? parts.body->Mass() : 0; }
    /// Where a point of the node's local space lies on the body.
    b2Vec2 ToBody(Vec2 local) const { return ToMetres(nodeToBody.Vector(local)); }
    /// The world direction of a one-way platform's top.
    std::optional<b2Vec2> OneWayTop() const {
        return oneWayTop ? b2Mul(body->GetTransform().q, *oneWayTop) : oneWayTop;
    }
    bool IsOneWay() const { return oneWayTop.has_value(); }

    /// Its pose, shape or filter changed since contacts were last looked for.
    bool moved = true;
    /// Whether a listener of the node wants to hear of every step of a lasting contact, as the listeners were when it
    /// was last told of one. A listener begins to listen only as a component is switched on, after which the contact
    /// book tells every lasting contact again, and so brings this up to date.
    bool hearsEveryStay = true;
    /// Its last collider was switched off, so its contacts are over even if another is switched on in time.
    bool interrupted = false;
    /// Its leaf in `KinematicOverlaps`.
    int overlapProxy = b2_nullNode;

private:
    struct Listener {
        Component* component;
        ContactListener* hooks;
    };

    void TakeNodePose();
    void Place(b2Vec2 position, float radians);
    Affine CurrentNodeToBody() const;
    void BuildFixtures();
    void ApplyMass();
    void ApplyPositionLocks();
    void ReleasePositionLocks();
    void ApplyMotion();
    void ApplyForces();
    void HoldLockedAxes();
    void WritePose();

    Node* node;
    b2Body* body;
    Parts parts;
    std::uint32_t poseVersion;
    std::uint32_t serial;
    bool dynamic = false;
    /// It was changed from outside, so whatever sleeps against it must wake.
    bool disturbed = true;
    /// The body's pose when it last agreed with the node's.
    b2Vec2 agreedPosition;
    float agreedAngle;

    Handle<Node> nodeHandle;
    std::uint64_t nodeId;
    std::vector<Listener> listeners;
    std::optional<std::uint32_t> listenersVersion;

    /// The scale, mirroring and skew that are baked into the fixtures.
    Affine nodeToBody;
    b2MassData unitMass{};
    /// The inertia for each kilogram that joints ask for in the coming step, and what they asked for in the last.
    float jointInertia = 0;
    float lastJointInertia = 0;
    std::optional<b2Vec2> oneWayTop;
    Handle<RigidBody> bodyHandle;
    /// A static body to which the body is tied while its position is locked.
    b2Body* lockPost = nullptr;
};

} // namespace zavvo
