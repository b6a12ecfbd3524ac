#pragma once

#include "runtime/behaviour/ZBehavior.h"

namespace zavvo {

class LineRenderer;

/// Records how the object is dragged in the editor, and moves it along that path during play. Points are the world's.
class ZRecorderBehavior final : public ZBehavior {
public:
    static constexpr BehaviorDeclaration Declaration{
        .className = "ZRecorderBehavior",
        .name = "Move Recorder",
        .version = {2, 0, 0},
        .attributes = AdditionalFunctionality | MultipleAllowed,
        .icon = "Behaviors/b_join.png",
        .shelf = {.category = "Animation", .icon = "Behaviors/b_recorder.png"}};

    /// "1.5,-2,0|3.25,-2,0|". Decoding skips a point that is not three finite numbers or lacks its bar.
    static std::string EncodePath(std::span<const Vec3> path);
    static std::vector<Vec3> DecodePath(std::string_view text);

    void PropertyUpdated(Symbol name) override;
    void RuntimeToggledLogic() override;
    void OnBehaviorRemoved() override;
    void AdoptName(Symbol name) override { AdoptNameIfFree(name); }

private:
    void BehaviorSetup() override;
    void OnPhysicsStep() override;
    void OnDestroy() override;

    void ReadPath();
    void Record();
    void EndRecording();

    void StartReplay();
    void Replay();
    /// On to the next or the previous segment; false when that ends the replay.
    bool ChangeSegment(int direction);
    /// Shifts the path so that this point of it lies on the object.
    void AnchorAt(Vec3 point);
    Vec3 Offset() const;
    bool Is(Symbol property, std::string_view choice) const;

    void DrawLine();

    Handle<LineRenderer> pathLine;
    /// No two neighbours are equal.
    std::vector<Vec3> positions;
    int pathIndex = 0;
    /// From 0 at the segment's first point to 1 at its second.
    float waypointRatio = 0;
    Vec3 startPosition{0};
    bool playing = false;
    bool recording = false;
    /// A recording that Run ended. The state that Stop goes back to was saved without it.
    std::optional<Value> pathToKeep;
};

} // namespace zavvo
