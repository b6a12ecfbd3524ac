#pragma once

#include "engine/physics/RigidBody.h"
#include "runtime/behaviour/ZSceneObject.h"

namespace zavvo {

class Camera;

/// The base of the behaviours that move their object's body.
class MotionBehavior : public ZBehavior {
public:
    /// A speed is the square of its slider's position, which leaves more room for the slow ones.
    static float SpeedMathFunc(float value, bool inverse);
    float ApplyMathFunc(Symbol name, float value, bool inverse) const override;

protected:
    using SharedTable = std::shared_ptr<const EditorHints>;

    void IdentifyMotion();
    /// "Active", with its action and condition.
    void AddActive();
    /// "Speed" in metres a second, with its action and comparisons.
    void AddSpeed(float initial);

    static SharedTable SliderHints(float lowerBound, float upperBound, float stepSize, const char* units = nullptr,
                                   EditorHints more = {});

    /// Conditions that compare a property with their argument.
    static auto IsAbove(Symbol property) {
        return [property](const MotionBehavior& self, float limit) { return self.Number(property) > limit; };
    }
    static auto IsBelow(Symbol property) {
        return [property](const MotionBehavior& self, float limit) { return self.Number(property) < limit; };
    }

    /// The game plays and "Active" is on.
    bool IsAtWork() const { return behaviorRunning && IsOn("Active"); }

    /// The camera that draws the node.
    const Camera* CameraOf(const Node& node) const;
};

} // namespace zavvo
