#pragma once

#include "editor/stage/gizmo/GizmoShape.h"
#include "engine/math/Rect.h"
#include "engine/scene/Component.h"
#include "runtime/infra/Singletons.h"

namespace zavvo {

class AudioManager;

class EditorController;
class GroupManager;
struct ObjectGroup;
class ZSceneObject;

/// The gizmo: the frame, handles and buttons around the selected object, or around its whole linked group. It turns
/// gestures into moves, sizes, turns and links. Points are the window's.
class ObjectManipulator final : public QObject, public Component {
    Q_OBJECT
    Q_PROPERTY(bool attached READ IsAttached NOTIFY changed)
    Q_PROPERTY(QString label MEMBER selectedObjectName NOTIFY changed)
    Q_PROPERTY(bool groupMode READ IsGroupMode NOTIFY changed)
    Q_PROPERTY(bool linked MEMBER linked NOTIFY changed)
    Q_PROPERTY(bool joinMode MEMBER joinMode NOTIFY changed)
    Q_PROPERTY(bool holdHintShown MEMBER holdHintShown NOTIFY changed)
    Q_PROPERTY(bool moving READ IsMoving NOTIFY changed)
    Q_PROPERTY(bool scaling READ IsScaling NOTIFY changed)
    Q_PROPERTY(bool rotating READ IsRotating NOTIFY changed)
    Q_PROPERTY(bool joining READ IsMovingJoiner NOTIFY changed)
    Q_PROPERTY(Qt::CursorShape cursor MEMBER cursor NOTIFY changed)
    Q_PROPERTY(zavvo::GizmoShape shape READ Shape NOTIFY moved)
    /// Around the object that releasing the join handle would link; empty without one.
    Q_PROPERTY(QRectF groupIndicator MEMBER groupIndicator NOTIFY moved)
    Service<AudioManager> audio;

public:
    void Init(EditorController& owner);

    /// Null detaches. `single` shows a member of a linked group on its own.
    void SetCurrentSelection(ZSceneObject* obj, bool single);
    /// The object that was picked, even while its whole group is shown.
    ZSceneObject* CurrentSelectedObject() const { return currentSelectedObject; }
    bool IsAttached() const { return attached; }
    bool IsGroupMode() const { return bGroupMode; }

    /// Follows the object's pose, name and group. Runs at the end of every frame.
    void RefreshManipulator();
    void OrthographicSizeChanged() { RefreshManipulator(); }
    const GizmoShape& Shape() const { return shape; }
    GizmoPart PartAt(QPointF point) const;
    /// The part of the window that no panel covers.
    Q_INVOKABLE void SetRoom(const QRectF& area) { room = area; }
    /// Chooses the mouse's cursor.
    void Hover(QPointF point);

    /// Tells the object that its frame is pressed or let go; a one-shot effect then shows itself.
    void OnPress(bool isDown);
    /// A gesture that changed something records one undo step when it ends.
    void BeginGesture(GizmoPart part, QPointF point);
    void ContinueGesture(QPointF point);
    void DoUniformScaleExt(float factor);
    void EndGesture();
    void DoRotateByAngle(float angle);

    bool IsMoving() const { return gesture == GizmoPart::Frame; }
    bool IsScaling() const { return gesture == GizmoPart::Sizer; }
    bool IsRotating() const { return gesture == GizmoPart::Rotator; }
    bool IsMovingJoiner() const { return gesture == GizmoPart::Joiner; }

    /// Swaps the rotate handle for the join handle, and back.
    Q_INVOKABLE void OnJoin();
    Q_INVOKABLE void OnBreakGroup();
    Q_INVOKABLE void OnSendBack() { Restack(false); }
    Q_INVOKABLE void OnSendForward() { Restack(true); }
    Q_INVOKABLE void OnDuplicate();
    Q_INVOKABLE void OnRemove();
    void TapDisplayComplete();

signals:
    void changed();
    void moved();

private:
    FrameOrder Order() const override { return FrameOrder::Presentation; }
    void OnLateFrame() override { RefreshManipulator(); }

    /// The group that the frame surrounds; null in single mode.
    ObjectGroup* ShownGroup() const;
    /// What gestures change: the object, or its group's owner.
    ZSceneObject& Target() const;
    Rect TargetBounds() const;

    void DoMove(QPointF point);
    void DoScale(QPointF point);
    void DoUniformScale(QPointF point);
    void DoRotate(QPointF point);
    void SetTargetScale(Vec2 size);
    void WriteBackPose();

    ZSceneObject* CheckForObjectUnderJoinWidget() const;
    void OnJoinerReleased();
    void Restack(bool forward);
    /// Plays the buttons' sound. False when there is nothing to act on.
    bool TakeButtonPress() const;

    template <class T> void Show(T& shown, const T& value) {
        if (std::exchange(shown, value) != value)
            emit changed();
    }

    Handle<EditorController> editor;
    Handle<ZSceneObject> currentSelectedObject;
    bool groupSingleOn = false;
    QRectF room;

    GizmoPart gesture = GizmoPart::None;
    bool poseChanged = false;
    QPointF dragStartPos;
    QPointF dragPos;
    /// The frame's centre when the gesture began, which it scales and turns about.
    QPointF pivot;
    /// From the pointer to the target, in the world.
    Vec2 grabOffset{0};
    Vec2 startScale{1};
    float startRotation = 0;

    bool attached = false;
    bool bGroupMode = false;
    bool linked = false;
    bool joinMode = false;
    bool holdHintShown = false;
    bool holdHintGiven = false;
    QString selectedObjectName;
    Qt::CursorShape cursor = Qt::ArrowCursor;
    GizmoShape shape;
    QRectF groupIndicator;
};

} // namespace zavvo
