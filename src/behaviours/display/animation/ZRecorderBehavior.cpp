/*
 * Samples the object's position into `positions` while recording, keeps the result as text in the
 * "Path" property, and replays it segment by segment on the physics step. Text and points are tied
 * together by PropertyUpdated: ending a recording writes "Path", and a change of "Path" is decoded
 * back into points. `pathIndex` and `waypointRatio` say where the replay stands, and
 * `startPosition` is the shift that the relative modes add to the points. The same shift is used
 * for the drawn line, so the line shows where the object will go.
 */
#include "behaviours/display/animation/ZRecorderBehavior.h"

#include "engine/Time.h"
#include "engine/World.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/LineRenderer.h"
#include "engine/values/Numbers.h"
#include "engine/values/Strings.h"
#include "runtime/behaviour/ZSceneObject.h"

namespace zavvo {
namespace {

/// World units between two recorded points, at the least.
constexpr float PointSpacing = 0.1f;
/// A step passes no more segments than the whole path and this many, however great the speed.
constexpr float SpareSegments = 100;

// Numbers after the third are ignored: "1,2,3,4" gives (1, 2, 3), and "1,2" gives nothing.
std::optional<Vec3> DecodePoint(std::string_view text) {
    const std::vector<std::string_view> numbers = Split(text, ',');
    if (numbers.size() < 3)
        return std::nullopt;
    const std::optional<float> x = ParseFloat(numbers[0]), y = ParseFloat(numbers[1]), z = ParseFloat(numbers[2]);
    return x && y && z ? std::optional(Vec3(*x, *y, *z)) : std::nullopt;
}

} // namespace

std::string ZRecorderBehavior::EncodePath(std::span<const Vec3> path) {
    std::string text;
    for (const Vec3 point : path)
        text += FormatFloat(point.x) + ',' + FormatFloat(point.y) + ',' + FormatFloat(point.z) + '|';
    return text;
}

std::vector<Vec3> ZRecorderBehavior::DecodePath(std::string_view text) {
    std::vector<Vec3> path;
    const std::vector<std::string_view> pieces = Split(text, '|');
    // The last piece is what follows the last bar, so a point that was cut off there is not taken.
    // Writing `i + 1` on the left avoids subtracting from an unsigned size.
    for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
        if (const std::optional<Vec3> point = DecodePoint(pieces[i]))
            path.push_back(*point);
    }
    return path;
}

void ZRecorderBehavior::BehaviorSetup() {
    // Each of several is removed by its own name.
    Identify(FreeNameFrom(Declaration.name.View()));

    AddProperty("StartPositionType",
                Choice("lbl_dsp_start_pos", {"Relative", "Absolute", "Relative Continuous"}, "Absolute"));
    AddProperty("EndActionType", Choice("lbl_dsp_end_act", {"Loop", "Stop"}, "Loop"));
    AddProperty("RecordMovement", Toggle("lbl_dsp_rec_move", false));
    AddProperty("ShowPathPlay", Toggle("lbl_dsp_show_run_path", false));
    AddProperty("Speed", Slider("lbl_dsp_speed", 1.f).Range(-5, 5).Step(0.1f).Units("m/s"));
    AddProperty("Path", TextField("lbl_dsp_path").Hidden());
    AddProperty("PathWidth", Slider("lbl_dsp_path_width", 0.01f).Range(0.01f, 0.1f).Step(0.01f).Units("m"));
    AddProperty("PathColor", ColorPicker("lbl_dsp_color", Color{0, 0, 1, 1}));

    pathLine = &Node::Create("Path Line", &GetNode()).AddComponent<LineRenderer>();
    pathLine->SetMaterial(Material::Load("JointBehaviorLineMaterial"));
    pathLine->SetSortingLayer(SortingLayer::Lines);
}

void ZRecorderBehavior::OnBehaviorRemoved() {
    if (ZSceneObject* object = ThisSceneObject())
        object->SetAllowNewDuplication(true);
}

void ZRecorderBehavior::OnDestroy() {
    ZBehavior::OnDestroy();
    // The line sits on a node of its own, which would otherwise stay behind when only the
    // behaviour is removed.
    if (pathLine)
        pathLine->GetNode().Destroy();
}

void ZRecorderBehavior::PropertyUpdated(Symbol name) {
    if (name == "Path")
        ReadPath();
    else if (name == "RecordMovement" && !Get(name).ToBool())
        EndRecording();
    else if (name == "StartPositionType")
        DrawLine();
    else if (name == "PathColor")
        pathLine->SetColor(Get(name).ToColor());
    else if (name == "PathWidth")
        pathLine->SetWidth(Get(name).ToFloat() * World::UnitsPerMetre);
}

void ZRecorderBehavior::ReadPath() {
    const std::string text = Get("Path").ToText();
    // While recording, `positions` holds the new points, and decoding the old text would overwrite
    // them.
    if (text.empty() || recording)
        return;
    positions = DecodePath(text);
    // Replay divides by the length of a segment, so equal neighbours must go: A, A, B becomes A,
    // B.
    const auto repeats = std::ranges::unique(positions, [](Vec3 a, Vec3 b) { return glm::distance(a, b) == 0; });
    positions.erase(repeats.begin(), repeats.end());
    // Segment i runs from point i to i + 1, so four points have 2 as their last index. `ssize` is
    // signed, which keeps this right for no point or one.
    if (pathIndex > std::ssize(positions) - 2)
        pathIndex = 0;
    DrawLine();
}

void ZRecorderBehavior::RuntimeToggledLogic() {
    // Read before the property is set, because switching "RecordMovement" off ends the recording
    // and clears the flag.
    const bool wasRecording = recording;
    SetProperty("RecordMovement", false);
    // At Stop this puts back the recording that was kept at Run. The exchange empties
    // `pathToKeep`, so it is restored only once.
    if (pathToKeep)
        SetProperty("Path", *std::exchange(pathToKeep, std::nullopt));
    if (behaviorRunning && wasRecording)
        pathToKeep = Get("Path");

    playing = false;
    waypointRatio = 0;
    pathIndex = 0;
    if (behaviorRunning && !positions.empty())
        StartReplay();
    DrawLine();
}

// Outside play and recording the anchor is renewed on each step, so that the relative modes start
// from wherever the object has been dragged.
void ZRecorderBehavior::OnPhysicsStep() {
    if (playing)
        Replay();
    else if (!behaviorRunning && Get("RecordMovement").ToBool())
        Record();
    else if (!behaviorRunning && !positions.empty())
        AnchorAt(positions.front());
}

void ZRecorderBehavior::Record() {
    // Only the first step of a recording finds the flag unset and throws the old points away.
    if (!std::exchange(recording, true))
        positions.clear();
    const Vec3 position = GetNode().Position();
    if (positions.empty() || glm::distance(position, positions.back()) > PointSpacing) {
        positions.push_back(position);
        DrawLine();
    }
}

void ZRecorderBehavior::EndRecording() {
    // The flag is cleared before "Path" is set, since ReadPath does nothing while it is on.
    if (std::exchange(recording, false))
        SetProperty("Path", EncodePath(positions));
}

// Needs at least one point, which the caller checks. A kinematic body is made dynamic for the
// replay, with no gravity to pull it off the path.
void ZRecorderBehavior::StartReplay() {
    AnchorAt(positions.front());
    playing = true;
    if (rigidbody && rigidbody->IsKinematic()) {
        rigidbody->SetKinematic(false);
        rigidbody->SetGravityScale(0);
    }
}

void ZRecorderBehavior::Replay() {
    if (positions.size() < 2)
        return;
    const float length = glm::distance(positions[pathIndex], positions[pathIndex + 1]);
    // Limits how often the loop below can turn: ten points allow a change of at most 110 segments
    // in one step.
    const float most = static_cast<float>(positions.size()) + SpareSegments;
    waypointRatio += std::clamp(Time::Delta() * Get("Speed").ToFloat() / length * World::UnitsPerMetre, -most, most);
    // One step may cross several segments. A ratio of 2.25 passes two and leaves 0.25, which then
    // counts as a share of the new segment, whatever its length.
    while (playing && (waypointRatio > 1 || waypointRatio < 0))
        playing = ChangeSegment(waypointRatio > 1 ? 1 : -1);
    if (!playing)
        return;

    const Vec3 point = Lerp(positions[pathIndex], positions[pathIndex + 1], waypointRatio) + Offset();
    if (rigidbody)
        rigidbody->MovePosition(point);
    GetNode().SetPosition(point);
}

bool ZRecorderBehavior::ChangeSegment(int direction) {
    const int lastSegment = static_cast<int>(positions.size()) - 2;
    // Going forward, 1.25 becomes 0.25 of the next segment; going back, -0.25 becomes 0.75 of the
    // previous one.
    waypointRatio -= static_cast<float>(direction);
    pathIndex += direction;
    if (pathIndex >= 0 && pathIndex <= lastSegment)
        return true;

    pathIndex = direction > 0 ? 0 : lastSegment;
    // Lets each forward lap begin where the last one left the object. If the path runs from x = 0
    // to 3 and the object is at 3, the next lap runs from 3 to 6.
    if (Is("StartPositionType", "Relative Continuous") && !Is("EndActionType", "Stop"))
        AnchorAt(positions[pathIndex]);
    return !Is("EndActionType", "Stop");
}

void ZRecorderBehavior::AnchorAt(Vec3 point) {
    const Vec3 shift = GetNode().Position() - point;
    // OnPhysicsStep calls this repeatedly in the editor, so the line is redrawn only when the
    // shift has changed.
    if (std::exchange(startPosition, shift) != shift)
        DrawLine();
}

Vec3 ZRecorderBehavior::Offset() const {
    // Points being recorded are already where the object is, so they take no shift in any mode.
    return recording || Is("StartPositionType", "Absolute") ? Vec3(0) : startPosition;
}

bool ZRecorderBehavior::Is(Symbol property, std::string_view choice) const {
    const std::string* text = Get(property).As<std::string>();
    return text && *text == choice;
}

void ZRecorderBehavior::DrawLine() {
    // A hidden line has no points, since a transition switches on every renderer of its object.
    std::vector<Vec2> points;
    if (!behaviorRunning || Get("ShowPathPlay").ToBool()) {
        const Vec3 offset = Offset();
        for (const Vec3 position : positions)
            points.emplace_back(position + offset);
    }
    pathLine->SetPoints(points);
    pathLine->SetEnabled(true);
}

} // namespace zavvo
