#pragma once

#include "engine/physics/ContactListener.h"
#include "runtime/behaviour/ZBehavior.h"

namespace zavvo {

class Collider;
class LineRenderer;
struct ObjectGroup;

/// The half of the base behaviour that gives an object its physical shape and tells what it touches. The collider is
/// kept up to date while editing and switched on only during play. The owner of a linked group has none of its own,
/// and carries a piece for each member instead.
class ColliderBehavior : public ZBehavior, public ContactListener {
public:
    /// Null on the owner of a group. Changing the shape replaces it.
    Collider* ObjectCollider() const { return objectCollider; }

    /// Builds the shape anew, as is needed when the picture has changed.
    void UpdateCollider();
    /// Applies size, radius and centre to the shape that there is.
    void ModifyCollider();
    /// Draws or removes the green outline.
    void ShowCollider();
    /// Whatever shows the object reports its size here, in the object's own units.
    void ObjectSizeChanged(Vec3 size);

    /// Also recorded in "Collider Active". A member of a linked group stays off.
    void SetColliderEnabled(bool enabled);
    void ColliderSetHidden(bool hidden);

    /// The object is a member of a linked group, whose owner moves and collides for it.
    bool IsChildOfGroup();
    /// The object owns a linked group, and collides for it.
    bool IsGroupCollider() const { return isGroupCollider; }
    void SetUpAsAGroup();
    /// Gives the group's owner a piece for each member, and switches the members' own colliders off.
    static void RecreateColliderForGroup(const ObjectGroup& group);
    void DisableCollidersForGroup();

    bool IsSolid() const;
    /// The contact began since the sentences were last evaluated.
    bool CollidedWithObject(const ZObject& other) const;
    bool IsTouchingObject(const ZObject& other) const;
    bool IsNotTouchingObject(const ZObject& other) const { return !IsTouchingObject(other); }

    void AddToCollisions(Node& other);
    void AddToTouches(Node& other);
    void RemoveFromTouching(const Node& other);
    /// Forgets every contact, and makes the other sides forget them too.
    void CleanTouchedObjects();

    /// These tell the inspector, where there is one, about the collider's rows.
    void CallChangeActiveColliderUI();
    void CallSwapColliderUI();
    void CallUpdateColliderOptionsUI(bool isEditable);
    void CallUpdateColliderSizeUI();

    /// Ends the round of the contacts that began since the sentences were last evaluated: the event manager calls this
    /// each frame once they have been. Each collider forgets the contacts of an earlier round when it is next asked or
    /// told of one, so that a frame need not visit the thousands of colliders that met nothing.
    static void EndCollisionRound() { ++collisionRound; }

    void PropertyUpdated(Symbol name) override;
    void RuntimeToggledLogic() override;
    void OnDisable() override { CleanTouchedObjects(); }

    /// Makes `UpdateCollider` do nothing: a pooled clone keeps the shape that it was made with.
    bool IsColliderUpdateDisabled = false;

protected:
    void BehaviorSetup() override;

    /// False before the scene is ready, and for a member of a linked group.
    bool AppliesProperties();

private:
    void OnContactBegin(const Contact& contact) override;
    void OnContactStay(const Contact& contact) override { AddToTouches(contact.other); }
    /// A lasting touch leaves the lists only as a collider behaviour is switched off (`CleanTouchedObjects`).
    bool HearsStaysOnlyAfterSwitches() const override { return true; }
    void OnContactEnd(const Contact& contact) override { RemoveFromTouching(contact.other); }

    template <class Shape> Shape& UseShape();
    template <class Visitor> void ForEachCollider(Visitor visit) const;
    void EnableColliders(bool enabled);
    void ApplySolid();
    void ApplyMaterial();
    void BecomeGroupOwner();
    Collider* AddPieceTo(Node& owner) const;
    std::vector<Vec2> OutlinePoints() const;

    Vec2 Center() const { return Get("Center of Collider").ToVec3(); }
    Vec2 BoxSize() const { return Get("Collider Size").ToVec3(); }
    float Radius() const { return Get("Collider Radius").ToFloat(0.5f); }

    static inline std::uint64_t collisionRound = 0;

    /// Of the round `collisionsRound`, which may be over.
    std::vector<Handle<Node>> collidedWithObject;
    std::uint64_t collisionsRound = 0;
    std::vector<Handle<Node>> touchingObject;
    Handle<Collider> objectCollider;
    std::vector<Handle<Collider>> groupColliders;
    Handle<LineRenderer> _lineRenderer;
    Vec3 assetSize{1};
    bool isColliderActive = true;
    bool isHidden = false;
    bool isGroupCollider = false;
};

} // namespace zavvo
