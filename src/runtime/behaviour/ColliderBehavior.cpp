/*
 * Gives a scene object its physical shape, keeps that shape in step with the object's properties,
 * and records what it touches. Property changes arrive in PropertyUpdated, which passes them on to
 * the collider, its outline and the inspector's rows. The flags isColliderActive, isHidden and
 * isGroupCollider, together with behaviorRunning, decide whether a collider is on and whether its
 * outline is drawn. A group's owner swaps its own collider for pieces built from its members, and
 * ForEachCollider lets the same code serve both cases. Contacts feed two lists that the sensing
 * conditions read, one for the current round and one for lasting touches.
 */
#include "runtime/behaviour/ColliderBehavior.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/values/Numbers.h"
#include "runtime/behaviour/ZBaseBehavior.h"
#include "runtime/behaviour/ZSceneObject.h"
#include "runtime/infra/MaterialManager.h"
#include "runtime/ports/InspectorPort.h"
#include "runtime/scene/EnvironmentManager.h"
#include "runtime/scene/GroupManager.h"

namespace zavvo {
namespace {

/// A picture that traces into more paths than this keeps only its first.
constexpr std::size_t MostPaths = 10;
constexpr int CircleSegments = 100;

/// Tracing is slow, and every Run, Stop and copy asks again.
Outline TraceOnce(const Sprite& sprite) {
    // The weak pointer lets a texture be freed while its outline is still remembered here.
    struct Trace {
        std::weak_ptr<Texture> texture;
        std::uint32_t version;
        float pixelsPerUnit;
        Outline paths;
    };
    static std::vector<Trace> traces;

    // Stale entries go first, so the search below can compare texture and scale alone and still
    // not return the outline of an earlier version.
    std::erase_if(traces, [](const Trace& trace) {
        const TexturePtr texture = trace.texture.lock();
        return !texture || texture->Version() != trace.version;
    });
    for (const Trace& trace : traces) {
        if (trace.texture.lock() == sprite.texture && trace.pixelsPerUnit == sprite.pixelsPerUnit)
            return trace.paths;
    }
    traces.push_back({sprite.texture, sprite.texture->Version(), sprite.pixelsPerUnit,
                      TraceOutline(sprite.texture->GetImage(), sprite.pixelsPerUnit)});
    // The caller gets a copy, which it may cut down and transform without changing the remembered
    // paths.
    return traces.back().paths;
}

/// Turns, then scales, then moves.
Outline Transformed(Outline paths, float degrees, Vec2 scale, Vec2 offset) {
    // The order matters. With 90 degrees, scale (2, 3) and offset (5, 0), the point (1, 0) turns
    // to (0, 1), scales to (0, 3) and ends at (5, 3). Scaling first would end at (5, 2).
    const Vec2 turn = Direction(degrees);
    for (ClosedPath& path : paths) {
        for (Vec2& point : path)
            point = Rotate(point, turn) * scale + offset;
    }
    return paths;
}

/// The edges of the object's picture in the object's own space; nothing while it shows none.
std::optional<Outline> TracePicture(const Node& object) {
    const Node* flip = object.FindChild("Sprite");
    const Node* turn = flip ? flip->FindChild("Rotation") : nullptr;
    const SpriteRenderer* renderer = turn ? turn->GetComponent<SpriteRenderer>() : nullptr;
    if (!renderer || !renderer->GetSprite())
        return std::nullopt;

    Outline paths = TraceOnce(*renderer->GetSprite());
    // Exactly 10 paths are all kept, while 11 leave one.
    if (paths.size() > MostPaths)
        paths.resize(1);
    // "Rotation" sits inside "Sprite", so the inner node's turn comes before the outer node's
    // scale, and a negative scale mirrors the turned picture.
    return Transformed(std::move(paths), turn->LocalAngle(), flip->LocalScale(), Vec2(0));
}

std::vector<Vec2> BoxCorners(Vec2 center, Vec2 size) {
    // The corners go round the box in order, as an outline needs. Centre (0, 0) and size (2, 4)
    // give (1, 2), (1, -2), (-1, -2), (-1, 2).
    const Vec2 half = size / 2.f;
    return {center + half, center + Vec2(half.x, -half.y), center - half, center + Vec2(-half.x, half.y)};
}

bool Holds(const std::vector<Handle<Node>>& nodes, const Node& node) {
    return std::ranges::any_of(nodes, [&](const Handle<Node>& entry) { return entry.RefersTo(node); });
}

} // namespace

void ColliderBehavior::BehaviorSetup() {
    // Starts as a box, to agree with the default of "Collider", and stays off until play begins.
    // UseShape replaces it when another shape is chosen.
    objectCollider = &GetNode().AddComponent<BoxCollider>();
    objectCollider->SetEnabled(false);

    const TextList& materials = MaterialManager::I().MaterialNames();

    UseCategory("Physical");
    AddProperty("Solid", Toggle("lbl_dsp_solid", true));
    AddAction("SetSolid", Toggle("lbl_dsp_set_solid", true), Sets("Solid"));
    AddCondition("IsSolid", Toggle("lbl_dsp_solid"), [](ColliderBehavior& self, bool) { return self.IsSolid(); });
    AddProperty("Material", Choice("lbl_dsp_mat", materials, "None"));
    AddAction("SetMaterial", Choice("lbl_dsp_set_mat", materials, "None"), Sets("Material"));
    AddCondition("IsMaterial", Choice("lbl_dsp_mat", materials, "None"), Equals("Material"));

    UseCategory("Sensing");
    AddCondition("CollidedWithObject", ObjectOrClassChoice("lbl_dsp_is_col"), &ColliderBehavior::CollidedWithObject);
    AddCondition("IsTouchingObject", ObjectOrClassChoice("lbl_dsp_is_touch"), &ColliderBehavior::IsTouchingObject);
    AddCondition("IsNotTouchingObject", ObjectOrClassChoice("lbl_dsp_is_ntouch"),
                 &ColliderBehavior::IsNotTouchingObject);

    UseCategory("Appearance");
    AddProperty("Collider Active", Toggle("lbl_col_active", true));
    AddProperty("Collider", Choice("lbl_dsp_col", {"Box", "Circle", "Polygon"}, "Box"));
    AddProperty("Show Collider", Toggle("lbl_shw_col", false));
    AddProperty("Center of Collider", VectorField("lbl_center_col", Vec3(0)));
    AddProperty("Collider Size", VectorField("Collider Size", Vec3(-1)).Hint(&EditorHints::rectSize, true));
    // Saved games hold the radius as text.
    AddProperty("Collider Radius", NumberField("lbl_col_radius", "-1"));
    AddProperty("Edit Collider", Toggle("lbl_edit_col", false));
}

bool ColliderBehavior::AppliesProperties() {
    return environmentManager && !IsChildOfGroup();
}

bool ColliderBehavior::IsChildOfGroup() {
    return environmentManager && environmentManager->groupManager.IsObjectGrouped(ThisObject());
}

void ColliderBehavior::PropertyUpdated(Symbol name) {
    if (!AppliesProperties())
        return;
    if (name == "Collider") {
        // The collider must be rebuilt before the outline is drawn, since a polygon's outline is
        // read from the collider itself. UpdateCollider does nothing for a pooled clone, so the
        // calls below still bring its offset and outline up to date.
        UpdateCollider();
        CallSwapColliderUI();
        ModifyCollider();
        ShowCollider();
    } else if (name == "Collider Size" || name == "Center of Collider" || name == "Collider Radius") {
        ModifyCollider();
        ShowCollider();
    } else if (name == "Solid") {
        ApplySolid();
    } else if (name == "Material") {
        ApplyMaterial();
    } else if (name == "Collider Active") {
        // Only the flag changes here. It takes effect where EnableColliders is next called with
        // it, for example when play starts.
        isColliderActive = Get(name).ToBool(true);
        CallChangeActiveColliderUI();
    } else if (name == "Show Collider") {
        ShowCollider();
    } else if (name == "Edit Collider") {
        // Passing the known size again looks redundant, but once editing is off it puts size,
        // radius and centre back to the values that follow from the object. While editing is on,
        // it leaves them alone.
        ObjectSizeChanged(assetSize);
        CallUpdateColliderOptionsUI(Get(name).ToBool());
    }
}

void ColliderBehavior::RuntimeToggledLogic() {
    // The inspector's collider and the physical one take turns: the first is on while editing, the
    // second during play.
    if (!isGroupCollider && ThisSceneObject())
        ThisSceneObject()->InspectorCollider().SetEnabled(!behaviorRunning);
    EnableColliders(behaviorRunning && isColliderActive && !isHidden);
    if (!behaviorRunning) {
        collidedWithObject.clear();
        touchingObject.clear();
    }
}

// An ordinary object has just objectCollider, and a group's owner just its pieces. Handles can be
// empty after a collider is destroyed, so each is tested before the visit.
template <class Visitor> void ColliderBehavior::ForEachCollider(Visitor visit) const {
    if (objectCollider)
        visit(*objectCollider);
    for (Collider* piece : groupColliders) {
        if (piece)
            visit(*piece);
    }
}

void ColliderBehavior::EnableColliders(bool enabled) {
    // This check guards every caller: a member of a group can be switched off but not on, whatever
    // the flags say.
    enabled = enabled && !IsChildOfGroup();
    ForEachCollider([&](Collider& collider) { collider.SetEnabled(enabled); });
}

void ColliderBehavior::ApplySolid() {
    ForEachCollider([&](Collider& collider) { collider.SetTrigger(!Get("Solid").ToBool(true)); });
}

void ColliderBehavior::ApplyMaterial() {
    // A name without a material falls back to a default PhysicsMaterial, which also clears the one
    // set before.
    const PhysicsMaterial* material = MaterialManager::I().GetMaterialByName(Get("Material").ToText());
    ForEachCollider([&](Collider& collider) { collider.SetMaterial(material ? *material : PhysicsMaterial()); });
}

bool ColliderBehavior::IsSolid() const {
    // Asks the colliders and not the "Solid" property. One trigger among a group's pieces makes
    // the answer false, and an object without colliders counts as solid.
    bool solid = true;
    ForEachCollider([&](const Collider& collider) { solid = solid && !collider.IsTrigger(); });
    return solid;
}

void ColliderBehavior::SetColliderEnabled(bool enabled) {
    enabled = enabled && !IsChildOfGroup();
    // When stopped or hidden, only the property is written, so that a hidden object does not start
    // to collide.
    if (behaviorRunning && !isHidden)
        EnableColliders(enabled);
    SetProperty("Collider Active", enabled);
}

void ColliderBehavior::ColliderSetHidden(bool hidden) {
    // Kept apart from isColliderActive, so that showing an object again does not switch on a
    // collider that was inactive before it was hidden.
    isHidden = hidden;
    if (behaviorRunning)
        EnableColliders(isColliderActive && !hidden);
    ShowCollider();
}

template <class Shape> Shape& ColliderBehavior::UseShape() {
    // A collider of the right kind is reused, so its trigger setting and material stay as they
    // are.
    if (auto* same = dynamic_cast<Shape*>(objectCollider.Get()))
        return *same;
    Shape& shape = GetNode().AddComponent<Shape>();
    // Trigger setting and material are read from the old collider before it is destroyed. Size,
    // offset and the enabled state are not carried over, so the caller must set them, as
    // UpdateCollider does.
    if (objectCollider) {
        shape.SetTrigger(objectCollider->IsTrigger());
        shape.SetMaterial(objectCollider->Material());
        objectCollider->Destroy();
    }
    objectCollider = &shape;
    return shape;
}

void ColliderBehavior::UpdateCollider() {
    if (IsColliderUpdateDisabled || isGroupCollider)
        return;

    // Any text other than "Box" and "Circle" is treated as a polygon. While there is no picture to
    // trace, a box of the object's size stands in for it.
    const std::string shape = Get("Collider").ToText();
    if (shape == "Box")
        UseShape<BoxCollider>().SetSize(BoxSize());
    else if (shape == "Circle")
        UseShape<CircleCollider>().SetRadius(Radius());
    else if (std::optional<Outline> paths = TracePicture(GetNode()))
        UseShape<PolygonCollider>().SetPaths(std::move(*paths));
    else
        UseShape<BoxCollider>().SetSize(assetSize);
    objectCollider->SetOffset(Center());
    EnableColliders(behaviorRunning && isColliderActive && !isHidden);

    ShowCollider();
    CallUpdateColliderSizeUI();
}

void ColliderBehavior::ModifyCollider() {
    if (!objectCollider)
        return;
    const std::string shape = Get("Collider").ToText();
    if (auto* box = dynamic_cast<BoxCollider*>(objectCollider.Get()))
        box->SetSize(shape == "Polygon" ? Vec2(assetSize) : BoxSize());
    else if (auto* circle = dynamic_cast<CircleCollider*>(objectCollider.Get()))
        circle->SetRadius(Radius());
    objectCollider->SetOffset(Center());
}

void ColliderBehavior::ObjectSizeChanged(Vec3 size) {
    assetSize = size;
    // Unless the collider is being edited by hand, it follows the object: a size of (4, 2) gives
    // "Collider Size" (4, 2, 1), a radius of 2 and a centre of zero. assetSize is recorded either
    // way, so the values can be restored later.
    if (!Get("Edit Collider").ToBool()) {
        SetProperty("Collider Size", Vec3(size.x, size.y, 1));
        SetProperty("Collider Radius", FormatFloat(size.x / 2));
        SetProperty("Center of Collider", Vec3(0));
    }
    CallUpdateColliderSizeUI();
    if (ThisSceneObject())
        ThisSceneObject()->SetInspectorColliderSize(size);
}

std::vector<Vec2> ColliderBehavior::OutlinePoints() const {
    const std::string shape = Get("Collider").ToText();
    if (shape == "Box")
        return BoxCorners(Center(), BoxSize());

    std::vector<Vec2> points;
    if (shape == "Circle") {
        // Each step is 3.6 degrees. Step 100 reaches 360, and step 101, at 363.6, lands on the
        // first point again.
        for (int step = 1; step <= CircleSegments + 1; ++step)
            points.push_back(Center() + Radius() * Direction(step * 360.f / CircleSegments));
    } else if (shape == "Polygon") {
        const auto* polygon = dynamic_cast<const PolygonCollider*>(objectCollider.Get());
        if (!polygon)
            return BoxCorners(Center(), assetSize);
        for (const ClosedPath& path : polygon->Paths()) {
            for (const Vec2 point : path)
                points.push_back(point + polygon->Offset());
        }
    }
    return points;
}

void ColliderBehavior::ShowCollider() {
    const bool shown = Get("Show Collider").ToBool() && isColliderActive && !isHidden && !isGroupCollider;
    const std::vector<Vec2> points = shown ? OutlinePoints() : std::vector<Vec2>();
    // No points means that nothing should be shown, so the renderer is removed and not just
    // emptied. The next time the outline is shown, it is created and styled afresh below.
    if (points.empty())
        return DoDestroyImmediate(_lineRenderer.Get());

    if (!_lineRenderer) {
        _lineRenderer = &GetNode().AddComponent<LineRenderer>();
        _lineRenderer->SetMaterial(Material::Load("JointBehaviorLineMaterial"));
        _lineRenderer->SetSortingLayer(SortingLayer::Foreground);
        _lineRenderer->SetSortingOrder(1000);
        _lineRenderer->SetSpace(LineRenderer::Space::Local);
        _lineRenderer->SetLoop(true);
        _lineRenderer->SetWidth(0.2f);
        _lineRenderer->SetColor({0, 0.8f, 0, 1});
    }
    _lineRenderer->SetPoints(points);
}

void ColliderBehavior::BecomeGroupOwner() {
    // From here on, UpdateCollider, ShowCollider and the inspector calls treat the object as
    // having no shape of its own. Destroying the old pieces as well lets a group be rebuilt
    // repeatedly without doubling them.
    isGroupCollider = true;
    ForEachCollider([](Collider& collider) { collider.Destroy(); });
    groupColliders.clear();
    if (ThisSceneObject())
        ThisSceneObject()->InspectorCollider().SetEnabled(false);
}

void ColliderBehavior::SetUpAsAGroup() {
    BecomeGroupOwner();
    InspectorPort::Get().CallUpdateUIForGroup(*this);
}

Collider* ColliderBehavior::AddPieceTo(Node& owner) const {
    const Node& member = GetNode();
    // The owner is the group's parent, so a polygon's points are moved from the member's space
    // into the owner's by the member's local angle, scale and position.
    if (const auto* polygon = dynamic_cast<const PolygonCollider*>(objectCollider.Get())) {
        return &owner.AddComponent<PolygonCollider>(
            Transformed(polygon->Paths(), member.LocalAngle(), member.LocalScale(), member.LocalPosition()));
    }

    Collider* piece = nullptr;
    if (dynamic_cast<const BoxCollider*>(objectCollider.Get()))
        piece = &owner.AddComponent<BoxCollider>(BoxSize());
    else if (objectCollider)
        piece = &owner.AddComponent<CircleCollider>(Radius());
    // A centre of (1, 0) on a member at (3, 2) puts the piece at (4, 2) on the owner. Without a
    // collider there is no piece, and the result is null.
    if (piece)
        piece->SetOffset(Center() + Vec2(member.LocalPosition()));
    return piece;
}

void ColliderBehavior::RecreateColliderForGroup(const ObjectGroup& group) {
    auto* owner = group.parent ? group.parent->GetComponent<ColliderBehavior>() : nullptr;
    if (!owner)
        return;
    owner->BecomeGroupOwner();
    for (const ZObject* object : group.groupObjects) {
        auto* member = object ? object->GetNode().GetComponent<ColliderBehavior>() : nullptr;
        if (!member)
            continue;
        if (Collider* piece = member->AddPieceTo(owner->GetNode()))
            owner->groupColliders.emplace_back(piece);
        // The piece now collides in the member's place. This also records false in the member's
        // "Collider Active".
        member->SetColliderEnabled(false);
    }
    // A group that is copied during play has already had its properties applied.
    if (owner->behaviorRunning) {
        // New pieces know nothing of the owner's settings, so trigger, material and enabled state
        // are applied to them here.
        owner->ApplySolid();
        owner->ApplyMaterial();
        owner->EnableColliders(owner->isColliderActive && !owner->isHidden);
    }
}

void ColliderBehavior::DisableCollidersForGroup() {
    // The list is emptied before the first piece is destroyed, so the loop runs over a detached
    // copy. isGroupCollider stays set.
    for (Collider* piece : std::exchange(groupColliders, {}))
        DoDestroy(piece);
}

void ColliderBehavior::OnContactBegin(const Contact& contact) {
    AddToCollisions(contact.other);
    AddToTouches(contact.other);
}

void ColliderBehavior::AddToCollisions(Node& other) {
    // Entries of an earlier round are dropped before the first one of this round is added. If the
    // list dates from round 4 and a contact begins in round 5, only the new contact remains.
    if (collisionsRound != collisionRound) {
        collidedWithObject.clear();
        collisionsRound = collisionRound;
    }
    if (!Holds(collidedWithObject, other))
        collidedWithObject.emplace_back(&other);
}

void ColliderBehavior::AddToTouches(Node& other) {
    // Begin and stay both report here, so the same object may arrive repeatedly but is listed
    // once.
    if (!Holds(touchingObject, other))
        touchingObject.emplace_back(&other);
}

void ColliderBehavior::RemoveFromTouching(const Node& other) {
    // Also sweeps out handles whose object no longer exists.
    std::erase_if(touchingObject, [&](const Handle<Node>& entry) { return !entry || entry.Get() == &other; });
}

void ColliderBehavior::CleanTouchedObjects() {
    collidedWithObject.clear();
    // Each other side holds this object in its own list, so it is told before the list here, which
    // names those sides, is cleared.
    for (const Node* other : touchingObject) {
        if (auto* behavior = other ? other->GetComponent<ColliderBehavior>() : nullptr)
            behavior->RemoveFromTouching(GetNode());
    }
    touchingObject.clear();
}

bool ColliderBehavior::CollidedWithObject(const ZObject& other) const {
    // The rounds are compared first, because the list may still hold contacts from a round that is
    // over.
    return collisionsRound == collisionRound && Holds(collidedWithObject, other.GetNode());
}

bool ColliderBehavior::IsTouchingObject(const ZObject& other) const {
    return Holds(touchingObject, other.GetNode());
}

void ColliderBehavior::CallChangeActiveColliderUI() {
    // A group's owner has no collider of its own to show, so the inspector is not told. The three
    // methods below do the same.
    if (!isGroupCollider)
        InspectorPort::Get().ChangeActiveCollider(*this, Get("Collider Active").ToBool());
}

void ColliderBehavior::CallSwapColliderUI() {
    if (!isGroupCollider)
        InspectorPort::Get().SwapCollider(*this, Get("Collider").ToText());
}

void ColliderBehavior::CallUpdateColliderOptionsUI(bool isEditable) {
    if (!isGroupCollider)
        InspectorPort::Get().CallUpdateColliderOptionsUI(*this, isEditable);
}

void ColliderBehavior::CallUpdateColliderSizeUI() {
    if (!isGroupCollider) {
        InspectorPort::Get().UpdateColliderSizeUI(*this, Get("Collider Size").ToVec3(), Get("Collider Radius").ToText(),
                                                  Get("Center of Collider").ToVec3());
    }
}

} // namespace zavvo
