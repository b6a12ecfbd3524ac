#pragma once

#include "behaviours/motion/joints/LinkBehavior.h"
#include "engine/World.h"
#include "engine/render/LineRenderer.h"

namespace zavvo {

/// A joint that is shown as a line between its two objects.
class DrawnLinkBehavior : public LinkBehavior {
public:
    const LineRenderer& Line() const { return *lineRenderer; }

    using LinkBehavior::ObjectAddedToScene;
    void ObjectAddedToScene(const Definition*) override;
    void AdoptName(Symbol name) override;
    void RuntimeToggledLogic() override;
    void OnLateFrame() override { DrawLine(); }

protected:
    static constexpr Color Blue{0, 0, 1, 1};

    /// Names the behaviour after `prefix` and makes its line.
    void IdentifyJoint(SortingLayer lineLayer);
    static ZProperty TargetOrNone() { return TargetChoice().Hint(&EditorHints::allowNone, true); }
    void AddCollideConnected();
    void AddLineStyle(Color color);

    void ShowLine(bool shown);
    /// In world units.
    virtual float LineWidth() const { return Get("PathWidth").ToFloat() * World::UnitsPerMetre; }
    void Clean() override;

    /// What "Join To" named when it was last applied.
    Handle<ZSceneObject> target;
    /// A clone gets its values before it is moved to its place, and must take its link there, in its first step.
    bool awaitsPlacing = false;

private:
    std::string HolderName() const { return BehaviorClassName().Text() + " " + behaviorName.Text(); }
    void DrawLine();

    Handle<Node> lineRendererHolder;
    Handle<LineRenderer> lineRenderer;
};

} // namespace zavvo
