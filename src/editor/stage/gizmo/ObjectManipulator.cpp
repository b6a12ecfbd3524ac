/*
 * Turns pointer gestures and button presses into changes to the selected object or its group.
 * BeginGesture snapshots the pointer, the pivot and the target's pose, ContinueGesture picks a Do
 * method and writes the pose back, and EndGesture records the undo step or completes a join.
 * RefreshManipulator recomputes the frame from the current bounds and publishes state through
 * Show, which signals only on a change. Init has to come before any selection, since the editor is
 * used unchecked. ShownGroup, Target and TargetBounds dereference the selection, so callers must
 * make sure that there is one.
 */
#include "editor/stage/gizmo/ObjectManipulator.h"

#include "editor/EditorPanels.h"
#include "editor/stage/EditorController.h"
#include "editor/stage/StageSpace.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "runtime/behaviour/ZBaseBehavior.h"
#include "runtime/document/SavedStateManager.h"
#include "runtime/scene/BaseEnvironmentManager.h"
#include "services/audio/AudioManager.h"

#include <QLineF>

namespace zavvo {
namespace {

using StageSpace::Distance;
using StageSpace::WindowToWorld;
using StageSpace::WorldToWindow;

constexpr float ScalePerPoint = 0.01f;
/// An object that was shrunk to nothing could never be found or stretched again.
constexpr float SmallestScale = 0.05f;
constexpr float LargestStretchStep = 1.3f;
/// How near, in points, the join handle has to come to an object.
constexpr qreal JoinReach = 18;
constexpr float HoldHintSeconds = 5;

BaseEnvironmentManager& Scene() {
    return BaseEnvironmentManager::I();
}

GroupManager& Groups() {
    return Scene().groupManager;
}

void RecordUndoStep() {
    SavedStateManager::I().SaveState();
}

Rect BoundsOf(const ZObject& object) {
    return Handle<ZSceneObject>(object.GetNode().GetComponent<ZSceneObject>())->InspectorCollider().Bounds();
}

// Only the frame, knob and joiner tell held from hovering; the sizer keeps its diagonal cursor for
// both.
Qt::CursorShape CursorOver(GizmoPart part, bool held) {
    if (part == GizmoPart::None)
        return Qt::ArrowCursor;
    if (part == GizmoPart::Sizer)
        return Qt::SizeFDiagCursor;
    return held ? Qt::ClosedHandCursor : Qt::OpenHandCursor;
}

} // namespace

void ObjectManipulator::Init(EditorController& owner) {
    editor = &owner;
}

void ObjectManipulator::SetCurrentSelection(ZSceneObject* obj, bool single) {
    // An unfinished join is dropped before EndGesture runs, which then finds no gesture and links
    // nothing. Any other gesture is ended while the old object is still selected, so that object
    // gets the message and its pose change gets its undo step.
    if (IsMovingJoiner()) {
        editor->blockPan = false;
        Show(gesture, GizmoPart::None);
    }
    EndGesture();
    if (currentSelectedObject)
        currentSelectedObject->GetNode().SendMessage("OnObjectDeselected");
    currentSelectedObject = obj;
    groupSingleOn = single;
    Show(joinMode, false);
    TapDisplayComplete();
    RefreshManipulator();
    if (!obj)
        return EditorPanels::HideInspector();

    editor->selectedTool = EditorController::EditorTool::None;
    obj->GetNode().SendMessage("OnObjectSelected");
    // RefreshManipulator has just brought bGroupMode up to date. Testing it first means the
    // one-time hint is used up only when a group is really shown.
    if (bGroupMode && !std::exchange(holdHintGiven, true)) {
        Show(holdHintShown, true);
        CallLater(HoldHintSeconds, [this] { TapDisplayComplete(); });
    }
    EditorPanels::ShowInspector(Target());
}

void ObjectManipulator::TapDisplayComplete() {
    Show(holdHintShown, false);
}

// An owner shows its group even in single mode; the flag matters only for members.
ObjectGroup* ObjectManipulator::ShownGroup() const {
    if (ObjectGroup* owned = Groups().GroupForOwnerObject(currentSelectedObject->GetNode()))
        return owned;
    return groupSingleOn ? nullptr : Groups().GroupForObject(currentSelectedObject);
}

ZSceneObject& ObjectManipulator::Target() const {
    const ObjectGroup* group = ShownGroup();
    return group ? *Handle<ZSceneObject>(group->parent->GetComponent<ZSceneObject>()) : *currentSelectedObject;
}

// Joins the bounds of the group's members, skipping null entries. With no group, or none of its
// members left, the selected object's own bounds are used.
Rect ObjectManipulator::TargetBounds() const {
    std::optional<Rect> bounds;
    if (const ObjectGroup* group = ShownGroup()) {
        for (const ZObject* member : group->groupObjects) {
            if (member)
                bounds = bounds ? bounds->United(BoundsOf(*member)) : BoundsOf(*member);
        }
    }
    return bounds ? *bounds : BoundsOf(*currentSelectedObject);
}

void ObjectManipulator::RefreshManipulator() {
    if (!currentSelectedObject)
        return Show(attached, false);
    GizmoShape now = GizmoShape::Around(WorldToWindow(TargetBounds()), room);
    // While turning or joining, the knob follows the pointer instead of its usual place under the
    // frame.
    if (IsRotating() || IsMovingJoiner())
        now.knob = dragPos;
    const ZSceneObject* candidate = IsMovingJoiner() ? CheckForObjectUnderJoinWidget() : nullptr;
    const QRectF indicator = candidate ? WorldToWindow(BoundsOf(*candidate)) : QRectF();
    // This runs every frame, so the signal is kept for real changes.
    if (now != shape || indicator != groupIndicator) {
        shape = now;
        groupIndicator = indicator;
        emit moved();
    }
    Show(bGroupMode, ShownGroup() != nullptr);
    Show(linked, bGroupMode || Groups().IsObjectGrouped(currentSelectedObject));
    Show(selectedObjectName, QString::fromStdString(Target().Name()));
    Show(attached, true);
}

GizmoPart ObjectManipulator::PartAt(QPointF point) const {
    const GizmoPart part = currentSelectedObject ? shape.PartAt(point) : GizmoPart::None;
    // GizmoShape knows a single knob; joinMode decides here whether grabbing it turns or joins.
    return part == GizmoPart::Rotator && joinMode ? GizmoPart::Joiner : part;
}

void ObjectManipulator::Hover(QPointF point) {
    Show(cursor, CursorOver(PartAt(point), false));
}

void ObjectManipulator::OnPress(bool isDown) {
    if (currentSelectedObject)
        currentSelectedObject->GetNode().SendMessage("OnPress", isDown);
}

void ObjectManipulator::BeginGesture(GizmoPart part, QPointF point) {
    if (!currentSelectedObject)
        return;
    const Node& target = Target().GetNode();
    dragStartPos = dragPos = point;
    pivot = shape.frame.center();
    // Keeps the object from jumping to the pointer. With the target at (5, 1) and the pointer at
    // (2, 1) the offset is (3, 0), so moving the pointer to (4, 1) puts the target at (7, 1).
    grabOffset = Vec2(target.Position()) - WindowToWorld(point);
    startScale = target.LocalScale();
    startRotation = target.LocalAngle();
    editor->selectedTool = EditorController::EditorTool::None;
    Show(cursor, CursorOver(part, true));
    Show(gesture, part);
    // A join drag changes no pose, so the object gets no gesture message, and EndGesture sends
    // none for it either. The pan block set here is lifted in EndGesture, or in
    // SetCurrentSelection if the selection changes first.
    if (IsMovingJoiner())
        editor->blockPan = true;
    else
        currentSelectedObject->GetNode().SendMessage("OnObjectManipulatorGestureBegan");
}

void ObjectManipulator::ContinueGesture(QPointF point) {
    if (!currentSelectedObject || gesture == GizmoPart::None || point == dragPos)
        return;
    const ScopedFlag oneStep = Scene().HoldUndo();
    if (IsMoving())
        DoMove(point);
    else if (IsRotating())
        DoRotate(point);
    else if (IsScaling() && (Input::IsHeld(KeyCode::LeftControl) || Input::IsHeld(KeyCode::LeftCommand) ||
                             Input::IsHeld(KeyCode::RightCommand)))
        DoScale(point);
    else if (IsScaling())
        DoUniformScale(point);
    // Updated only after the Do methods, because DoScale reads dragPos as the previous point.
    dragPos = point;
    if (!IsMovingJoiner())
        WriteBackPose();
}

// The gesture is cleared before anything else happens, so a selection change set off by a join
// finds nothing left to end. A gesture that never wrote a pose leaves poseChanged false and
// records no step.
void ObjectManipulator::EndGesture() {
    const GizmoPart ended = gesture;
    Show(gesture, GizmoPart::None);
    if (ended == GizmoPart::Joiner) {
        editor->blockPan = false;
        OnJoinerReleased();
    } else if (ended != GizmoPart::None && currentSelectedObject) {
        currentSelectedObject->GetNode().SendMessage("OnObjectManipulatorGestureEnded");
    }
    if (std::exchange(poseChanged, false))
        RecordUndoStep();
}

void ObjectManipulator::DoMove(QPointF point) {
    Node& target = Target().GetNode();
    target.SetPosition(WindowToWorld(point) + grabOffset);
    // A member moved on its own shifts the middle of its group, so the centre is worked out again.
    if (groupSingleOn)
        Groups().RecalculateCenterPointForGroupWithObject(target);
}

// Stretches each axis by how far the pointer moved from the pivot since the last step. Going from
// 100 to 110 points gives 1.1, while 10 to 20 would give 2 and is capped at 1.3. The cap also
// catches the infinite ratio when the previous point lay level with the pivot.
void ObjectManipulator::DoScale(QPointF point) {
    const auto ratio = [](qreal before, qreal now) {
        return before == now ? 1 : std::min(static_cast<float>(std::abs(now / before)), LargestStretchStep);
    };
    const QPointF before = dragPos - pivot;
    const QPointF now = point - pivot;
    const Node& target = Target().GetNode();
    SetTargetScale(glm::abs(Vec2(target.LocalScale())) * Vec2(ratio(before.x(), now.x()), ratio(before.y(), now.y())));
    // If the key is let go, the rest of the drag keeps the new proportions.
    startScale = target.LocalScale();
    dragStartPos = point;
}

// Measures from the start of the drag, not the last step, so rounding doesn't build up. A pointer
// going from 100 to 150 points away from the pivot adds 0.5 to both axes, taking a scale of 1 to
// 1.5.
void ObjectManipulator::DoUniformScale(QPointF point) {
    SetTargetScale(glm::abs(startScale) + (Distance(pivot, point) - Distance(pivot, dragStartPos)) * ScalePerPoint);
}

void ObjectManipulator::DoUniformScaleExt(float factor) {
    if (!currentSelectedObject || !IsScaling() || factor == 1)
        return;
    SetTargetScale(glm::abs(Vec2(Target().GetNode().LocalScale())) * factor);
    WriteBackPose();
}

// Takes sizes without sign and puts back the mirroring that the target had in startScale, so a
// flipped object stays flipped.
void ObjectManipulator::SetTargetScale(Vec2 size) {
    const Vec2 mirror(startScale.x < 0 ? -1 : 1, startScale.y < 0 ? -1 : 1);
    // An object that starts below the minimum keeps its own size as the floor: from 0.02 the floor
    // is 0.02, from 1 it is 0.05. Otherwise merely touching the handle would make it jump larger.
    const Vec2 smallest = glm::min(glm::abs(startScale), SmallestScale);
    Target().GetNode().SetLocalScale({mirror * glm::clamp(size, smallest, Vec2(ZBaseBehavior::LargestScale)), 1});
}

void ObjectManipulator::DoRotate(QPointF point) {
    // angleTo gives counter-clockwise degrees from 0 up to 360. A drag that starts right of the
    // pivot and ends straight above it adds 90 to the starting angle.
    const qreal turn = QLineF(pivot, dragStartPos).angleTo(QLineF(pivot, point));
    Target().GetNode().SetLocalAngle(startRotation + static_cast<float>(turn));
}

void ObjectManipulator::DoRotateByAngle(float angle) {
    if (!currentSelectedObject)
        return;
    Target().GetNode().Turn(angle);
    WriteBackPose();
    // WriteBackPose has set poseChanged, so ending the gesture here records the turn as an undo
    // step, even when no gesture was running.
    EndGesture();
}

// The pose is saved through the group's owner whenever the object belongs to a group, also in
// single mode where only the member itself was changed.
void ObjectManipulator::WriteBackPose() {
    const ScopedFlag oneStep = Scene().HoldUndo();
    const ObjectGroup* group = Groups().GroupForObject(currentSelectedObject);
    const Node& top = group ? *group->parent : currentSelectedObject->GetNode();
    top.GetComponent<ZBaseBehavior>()->SetBasePropertiesToCurrentState();
    poseChanged = true;
}

// Picks the object whose centre is nearest to the pointer, among those whose bounds, grown by
// JoinReach on every side, contain it. Objects already in a group and group owners can't be
// candidates. Distances are in window points, so the reach feels the same at any zoom.
ZSceneObject* ObjectManipulator::CheckForObjectUnderJoinWidget() const {
    ZSceneObject* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::max();
    for (ZSceneObject* object : Scene().SceneObjects()) {
        if (object == currentSelectedObject || Groups().IsObjectGrouped(object) ||
            GroupManager::IsGroupOwner(object->GetNode()))
            continue;
        const QRectF bounds = WorldToWindow(BoundsOf(*object));
        const float distance = Distance(bounds.center(), dragPos);
        if (bounds.adjusted(-JoinReach, -JoinReach, JoinReach, JoinReach).contains(dragPos) &&
            distance < nearestDistance) {
            nearest = object;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void ObjectManipulator::OnJoinerReleased() {
    // A mere tap on the handle must not link whatever lies under it.
    const bool dragged = Distance(dragStartPos, dragPos) > JoinReach / 2;
    ZSceneObject* candidate = currentSelectedObject && dragged ? CheckForObjectUnderJoinWidget() : nullptr;
    if (!candidate)
        return;
    const ScopedFlag oneStep = Scene().HoldUndo();
    // In single mode ShownGroup is null for a member, so its group is looked up directly;
    // otherwise the branch below would try to start a second group with it.
    if (ObjectGroup* group = groupSingleOn ? Groups().GroupForObject(currentSelectedObject) : ShownGroup()) {
        Groups().AddToGroup(*group, *candidate, true);
    } else {
        Groups().GroupObjects({currentSelectedObject, candidate});
        editor->SetSelectedObject(candidate);
    }
}

bool ObjectManipulator::TakeButtonPress() const {
    if (currentSelectedObject)
        audio->PlaySound(UiSound::Confirm);
    return currentSelectedObject;
}

void ObjectManipulator::OnJoin() {
    if (TakeButtonPress())
        Show(joinMode, !joinMode);
}

void ObjectManipulator::OnBreakGroup() {
    if (!TakeButtonPress())
        return;
    const ScopedFlag oneStep = Scene().HoldUndo();
    // Held locally, so the object is still at hand below if ungrouping changes the selection.
    const Handle<ZSceneObject> object = currentSelectedObject;
    if (const ObjectGroup* group = ShownGroup(); group && !group->groupObjects.empty()) {
        Groups().UngroupGroupForObject(group->groupObjects.front());
    } else {
        // Single mode makes no sense once the object has left its group.
        groupSingleOn = false;
        Groups().RemoveFromAnyGroup(*object, true);
        EditorPanels::ShowInspector(*object);
    }
}

void ObjectManipulator::Restack(bool forward) {
    if (!TakeButtonPress())
        return;
    // The map sorts the objects by depth, and negating the key reverses the order for moving
    // forward. Depths 2, 5 and 7 are handled as 7, 5, 2 going forward and as 2, 5, 7 going back.
    std::map<int, ZObject*> byDepth;
    const ObjectGroup* group = groupSingleOn ? Groups().GroupForObject(currentSelectedObject) : ShownGroup();
    for (ZObject* object : group ? group->groupObjects : std::vector<Handle<ZObject>>{currentSelectedObject}) {
        const int depth = DepthOrder::GetSortOrderIndexForObject(*object);
        byDepth[forward ? -depth : depth] = object;
    }
    const ScopedFlag oneStep = Scene().HoldUndo();
    for (const auto& [depth, object] : byDepth)
        forward ? Scene().Depth().OnSendForward(&object->GetNode()) : Scene().Depth().OnSendBack(&object->GetNode());
    // Restacking isn't a gesture, so EndGesture won't record it.
    RecordUndoStep();
}

void ObjectManipulator::OnDuplicate() {
    // The sound plays even if the object then refuses to be duplicated.
    if (TakeButtonPress() && currentSelectedObject->AllowNewDuplication())
        editor->DuplicateObject();
}

void ObjectManipulator::OnRemove() {
    if (!TakeButtonPress())
        return;
    const ScopedFlag oneStep = Scene().HoldUndo();
    // With a group shown, the whole group goes. A member in single mode is first taken out of its
    // group and then removed alone.
    if (ObjectGroup* group = ShownGroup()) {
        Groups().DestroyGroup(group, false);
        editor->ObjectRemoved();
    } else {
        Groups().RemoveFromAnyGroup(*currentSelectedObject, false);
        editor->RemoveObject();
    }
}

} // namespace zavvo
