#pragma once

#include "runtime/behaviour/ZBehavior.h"

namespace zavvo {

/// The zoom and place of the scene's camera. During play it snaps or glides to a spot, or follows an object.
class ZCameraBehavior : public ZBehavior {
public:
    static constexpr BehaviorDeclaration Declaration{.className = "ZCameraBehavior",
                                                     .name = "Camera",
                                                     .version = {2, 0, 0},
                                                     .attributes = ObjectBase,
                                                     .chipIcon = "Behaviors/Camera"};

    static constexpr float DefaultZoom = 0.025f;
    static constexpr float ZoomStep = 0.00625f;
    /// The camera's local z.
    static constexpr float Depth = -4;

    /// The main camera's orthographic size for the present zoom, screen and orientation.
    float ViewportSize() const;
    /// The orthographic size for a zoom value, before it is fitted to the screen.
    float OrtSize(float size) const;
    /// The screen's shorter side divided by its longer one.
    static float Aspect();

    void InitialState();
    void SetBasePropertiesToCurrentState();

    /// Stops following, and goes to where `target` is now.
    void SetCameraPosition(const Node& target, bool smoothly);
    void SetFollowObject(Node& target, bool smoothly, bool turnWithTarget);
    /// The followed object's speed, in engine units a second.
    float TargetVelocity() const;
    void PhysicsFollowMove(float speed);

    /// Raises the zoom value, which shows more of the scene. Saved games name the two this way round.
    virtual void ZoomIn();
    virtual void ZoomOut();

    void PropertyUpdated(Symbol name) override;
    void RuntimeToggledLogic() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

protected:
    void BehaviorSetup() override;

    /// Where the pointer was when the editor's camera last panned.
    Vec3 lastTouchPosition{0};

private:
    static constexpr float SmoothTime = 0.3f;

    bool IsFollowingObject(const ZObject& object) const;
    float Zoom() const { return Get("orthographicSize").ToFloat(DefaultZoom); }
    float UsualViewportSize() const;
    void ApplyZoom();
    void AimAt(const Node& target);
    void MoveTo(Vec2 position);

    Handle<Node> followTargetTransform;
    Handle<RigidBody> followedBody;
    Vec2 moveToPosition{0};
    Vec3 moveToEulerAngles{0};
    Vec2 camPosSmoothVelocity{0};
    bool smooth = false;
    bool changeOrientation = false;
};

} // namespace zavvo
