/*
 * Fills the base behaviour's tables of properties, actions and conditions, and defines a number of
 * the operations behind the actions. Rows of Way drive the movement entries: one row yields a
 * hidden factor property, an action that adds to the factor, a step and a move over time, tied
 * together by the factor's name. UseCategory files the records declared after it, unless a record
 * names a category of its own. Move, Grow and FaceObject go through the setters for position,
 * scale and rotation, while Translate and Rotate act on the node itself. The conditions compare
 * placed positions, extents on the screen or scales through the small helpers at the top.
 */
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Camera.h"
#include "runtime/behaviour/ZBaseBehavior.h"
#include "runtime/behaviour/ZCameraBehavior.h"
#include "runtime/behaviour/ZSceneObject.h"
#include "runtime/infra/Utils.h"
#include "runtime/ports/AudioPort.h"
#include "runtime/scene/EnvironmentManager.h"

// What the base behaviour offers to the inspector and the event sentences. ZBaseBehavior.cpp applies it.
namespace zavvo {
namespace {

// The name is the key under which a record is declared and looked up again, and the label goes to
// its editor. The two vary independently: both tables below use lbl_dsp_move_speed_up, for
// different names.
struct Entry {
    Symbol name;
    Symbol label;
};

/// One of the four ways in which an object can be moved: by a step, or at a speed times a factor that it keeps.
struct Way {
    // A unit vector, so that multiplying it by a distance gives an offset of that length: {-1, 0}
    // times 3 is 3 to the left.
    Vec2 direction;
    // The property that holds the factor. AddProperties declares it, changeFactor adds to it and
    // overTime multiplies by it, so all three have to use this one name.
    Entry factor;
    Entry changeFactor;
    // Moves by the given distance at once and leaves the factor out of account.
    Entry step;
    // Moves by speed, frame time and factor multiplied together.
    Entry overTime;
};

// Used with Move, which changes the placed position, so up stays up however the object is turned.
const Way AlongScreen[] = {
    {{0, 1},
     {"MoveSpeedUp", "lbl_dsp_move_speed_up"},
     {"ChangeMoveSpeedUp", "lbl_dsp_change_move_speed_up"},
     {"MoveUp", "lbl_dsp_move_up"},
     {"MoveUpOverTime", "lbl_dsp_move_up_time"}},
    {{0, -1},
     {"MoveSpeedDown", "lbl_dsp_move_speed_down"},
     {"ChangeMoveSpeedDown", "lbl_dsp_change_move_speed_down"},
     {"MoveDown", "lbl_dsp_move_down"},
     {"MoveDownOverTime", "lbl_dsp_move_down_time"}},
    {{-1, 0},
     {"MoveSpeedLeft", "lbl_dsp_move_speed_left"},
     {"ChangeMoveSpeedLeft", "lbl_dsp_change_move_speed_left"},
     {"MoveLeft", "lbl_dsp_move_left"},
     {"MoveLeftOverTime", "lbl_dsp_move_left_time"}},
    {{1, 0},
     {"MoveSpeedRight", "lbl_dsp_move_speed_right"},
     {"ChangeMoveSpeedRight", "lbl_dsp_change_move_speed_right"},
     {"MoveRight", "lbl_dsp_move_right"},
     {"MoveRightOverTime", "lbl_dsp_move_right_time"}},
};

// Used with Translate, so the directions turn with the object. The properties have names of their
// own, which keeps these factors apart from those of AlongScreen.
const Way AlongOwnAxes[] = {
    {{0, 1},
     {"TranslateSpeedUp", "lbl_dsp_move_speed_up"},
     {"ChangeTranslateSpeedUp", "lbl_dsp_change_translate_speed_fwd"},
     {"TranslateUp", "lbl_dsp_move_fwd"},
     {"TranslateUpOverTime", "lbl_dsp_move_fwd_time"}},
    {{0, -1},
     {"TranslateSpeedDown", "lbl_dsp_move_speed_down"},
     {"ChangeTranslateSpeedDown", "lbl_dsp_change_translate_speed_back"},
     {"TranslateDown", "lbl_dsp_move_back"},
     {"TranslateDownOverTime", "lbl_dsp_move_back_time"}},
    {{-1, 0},
     {"TranslateSpeedLeft", "lbl_dsp_move_speed_left"},
     {"ChangeTranslateSpeedLeft", "lbl_dsp_change_translate_speed_left_side"},
     {"TranslateLeft", "lbl_dsp_move_left_side"},
     {"TranslateLeftOverTime", "lbl_dsp_move_left_side_time"}},
    {{1, 0},
     {"TranslateSpeedRight", "lbl_dsp_move_speed_right"},
     {"ChangeTranslateSpeedRight", "lbl_dsp_change_translate_speed_right_side"},
     {"TranslateRight", "lbl_dsp_move_right_side"},
     {"TranslateRightOverTime", "lbl_dsp_move_right_side_time"}},
};

// Every object has a base behaviour, so they all share these tables.
const auto PositionFields =
    SharedHints({.updateRateX = 0.01f, .updateRateY = 0.01f, .followX = "PositionX", .followY = "PositionY"});
const auto ScaleFields =
    SharedHints({.updateRateX = 0.01f, .updateRateY = 0.01f, .followX = "ScaleX", .followY = "ScaleY"});
const auto RotationField = SharedHints({.updateRate = 0.5f});
// Bounds for the amount added to a factor, not for the factor itself. The negative half lets an
// action slow a movement down again.
const auto SpeedRange = SharedHints({.lowerBound = -10.f, .upperBound = 10.f, .stepSize = 0.01f, .units = "m/s"});
const auto Metres = SharedHints({.units = "m"});
const auto MetresPerSecond = SharedHints({.units = "m/s"});
const auto Degrees = SharedHints({.units = "degrees"});
const auto DegreesPerSecond = SharedHints({.units = "degrees/s"});
// The number is in whole percent. Grow, for one, takes 50 for a half and does the division by 100
// itself.
const auto Percent = SharedHints({.units = "%", .percent = true});
const auto PercentPerSecond = SharedHints({.units = "%/s", .percent = true});
// Takes just the hints out of a ready-made choice, so that Other can put them on a list with its
// own label.
const auto ObjectsAndClasses = ObjectOrClassChoice({}).hints;

// A number with a unit beside it. The unit is a hint for the editor, and the handler still
// receives a plain float.
ZProperty Amount(Symbol label, const std::shared_ptr<const EditorHints>& units) {
    return NumberField(label).With(units);
}

// The operand of the conditions that compare this object with another one.
ZProperty Other(Symbol label) {
    return Editor(ZPropertyGUI::List, label).With(ObjectsAndClasses);
}

// Not each object that a condition names need have a base behaviour. One without it is compared by
// the local position of its node.
Vec3 Placed(const Component& object) {
    const auto* base = object.GetNode().GetComponent<ZBaseBehavior>();
    return base ? base->PlacedPosition() : object.GetNode().LocalPosition();
}

float X(const Component& object) {
    return Placed(object).x;
}

float Y(const Component& object) {
    return Placed(object).y;
}

/// The same for a base behaviour, which need not look itself up.
float X(const ZBaseBehavior& base) {
    return base.PlacedPosition().x;
}

float Y(const ZBaseBehavior& base) {
    return base.PlacedPosition().y;
}

/// Of the object's picture as it lies on the screen.
Vec2 Extent(const Component& object) {
    return Utils::SizeOfObject(&object.GetNode());
}

// Lets two sizes be compared by one number: 2 by 3 gives 6 and counts as larger than 1 by 5,
// although it is less tall.
float Area(Vec2 size) {
    return size.x * size.y;
}

} // namespace

// Declares the properties with their defaults. They have to exist before an action sets them,
// because SetProperty ignores a name that it doesn't know.
void ZBaseBehavior::AddProperties() {
    // Stays in force until the next UseCategory. A record that calls Category itself, as Name and
    // Position do below, keeps that one.
    UseCategory("Hidden Flags");
    for (const Symbol flag : std::initializer_list<Symbol>{"ShowInInspector", "AllowNewBehaviors", "AllowNewEvents",
                                                           "AllowNewDuplication", "AllowRemoval"})
        AddProperty(flag, Toggle(flag, true).Hidden());

    UseCategory("Appearance");
    AddProperty("Name", TextField("Name", GetNode().Name()).Category("Common"));
    AddProperty("GroupOwnerID", TextField("GroupOwnerID").Hidden());
    AddProperty("Position", VectorField("lbl_dsp_pos").Category("Position").With(PositionFields));
    AddProperty("Rotation", NumberField("lbl_dsp_rot", 0.f).Category("Angle").With(RotationField));
    AddProperty("Scale", VectorField("lbl_dsp_scale", Vec3(1)).Category("Size").With(ScaleFields));
    AddProperty("Hidden", Toggle("lbl_dsp_hidden", false));
    // Filed under the behaviour's own name, so it moves along when AdoptNameIfFree renames the
    // behaviour and its categories.
    AddProperty("Layer",
                Choice("lbl_dsp_layer", {"User Interface", "Scene", "Background"}, "Scene").Category(behaviorName));
    AddProperty("Show in EventManager", Toggle("lbl_dsp_show_event", true));
    AddProperty("Group", TextField("lbl_dsp_group").Hidden());

    // The factors start at 1, which leaves a speed as it was given. They are hidden properties,
    // changed through the actions built from the same rows.
    for (const Way& way : AlongScreen)
        AddProperty(way.factor.name, Slider(way.factor.label, 1.f).Category("Position").Hidden());
    for (const Way& way : AlongOwnAxes)
        AddProperty(way.factor.name, Slider(way.factor.label, 1.f).Category("Movement").Hidden());
}

// Declares the actions with the editor for their argument and the code they run. The order of the
// calls matters beyond looks: ShareDeclarations compares tables entry by entry, so set-ups share a
// table when they declare the same things in the same order.
void ZBaseBehavior::AddActions() {
    using Base = ZBaseBehavior;

    UseCategory("Position");
    AddAction("SetPosition", VectorField("lbl_dsp_set_pos").With(PositionFields), &Base::SetPosition);
    AddAction("SetXPosition", NumberField("lbl_dsp_set_pos_x"), &Base::SetPositionX);
    AddAction("SetYPosition", NumberField("lbl_dsp_set_pos_y"), &Base::SetPositionY);

    UseCategory("Angle");
    AddAction("SetRotation", NumberField("lbl_dsp_set_rot", 0.f).With(RotationField), &Base::SetRotation);

    UseCategory("Size");
    AddAction("SetScale", VectorField("lbl_dsp_set_scale", Vec3(1)).With(ScaleFields), &Base::SetScale);
    AddAction("SetScalePercent", Amount("lbl_dsp_set_scale_percent", Percent), &Base::SetScalePercent);
    // Width and height are scale factors here, with 1 as the default, and not lengths in metres.
    AddAction("SetWidth", NumberField("lbl_dsp_set_width", 1.f), &Base::SetScaleX);
    AddAction("SetHeight", NumberField("lbl_dsp_set_height", 1.f), &Base::SetScaleY);

    UseCategory("Appearance");
    // Needs no handler of its own: Sets writes the argument to the Hidden property through
    // SetProperty, with what that does for updates and undo.
    AddAction("SetHidden", Toggle("lbl_dsp_set_hidden", false), Sets("Hidden"));

    UseCategory("Camera");
    // ChaseCam compares the choice with the first of these texts, letter by letter. Changing it
    // here alone would make that choice orientate the camera too.
    const TextList turns{"Fixed Orientation", "Orientate to Object"};
    AddAction("SmoothChaseCam", Choice("lbl_dsp_smooth_cam", turns),
              [](Base& self, std::string how) { self.ChaseCam(how, true); });
    AddAction("ChaseCam", Choice("lbl_dsp_cam", turns), [](Base& self, std::string how) { self.ChaseCam(how, false); });
    AddAction("SmoothSetCamPosition", Plain("lbl_dsp_set_smooth_cam"), [](Base& self) { self.SetCamPosition(true); });
    AddAction("SetCamPosition", Plain("lbl_dsp_set_cam_pos"), [](Base& self) { self.SetCamPosition(false); });

    UseCategory("Sound");
    AddAction("PlaySound", Editor(ZPropertyGUI::Sound, "lbl_dsp_play_sound"), &Base::PlaySound);

    UseCategory("Position");
    AddAction("SetPositionToObject", OtherObjectChoice("lbl_dsp_obj_set_pos"), &Base::SetPositionToObject);
    AddMovementActions();

    UseCategory("Angle");
    // The variants over time turn a rate into the share of one frame, and so are meant to run once
    // a frame. At 90 degrees/s and a frame of 0.02 s, a call turns the object by 1.8 degrees.
    AddAction("RotateCounterClockwiseOverTime", Amount("lbl_dsp_rot_counter_time", DegreesPerSecond),
              [](Base& self, float speed) { self.Rotate(speed * Time::Delta()); });
    AddAction("RotateClockwiseOverTime", Amount("lbl_dsp_rot_clock_time", DegreesPerSecond),
              [](Base& self, float speed) { self.Rotate(-speed * Time::Delta()); });
    AddAction("RotateCounterClockwise", Amount("lbl_dsp_rot_counter", Degrees), &Base::Rotate);
    // Positive angles run counterclockwise, so the clockwise actions reuse Rotate with the sign
    // reversed.
    AddAction("RotateClockwise", Amount("lbl_dsp_rot_clock", Degrees),
              [](Base& self, float degrees) { self.Rotate(-degrees); });
    AddAction("FaceObject", OtherObjectChoice("lbl_dsp_face"), &Base::FaceObject);

    UseCategory("Size");
    AddAction("Grow", Amount("lbl_dsp_grow", Percent), &Base::Grow);
    AddAction("Shrink", Amount("lbl_dsp_shrink", Percent), [](Base& self, float percent) { self.Grow(-percent); });
    // At 50 %/s and a frame of 0.02 s this passes 1 to Grow, which adds 0.01 to the scale.
    AddAction("GrowOverTime", Amount("lbl_dsp_grow_time", PercentPerSecond),
              [](Base& self, float speed) { self.Grow(speed * Time::Delta()); });
    AddAction("ShrinkOverTime", Amount("lbl_dsp_shrink_time", PercentPerSecond),
              [](Base& self, float speed) { self.Grow(-speed * Time::Delta()); });

    UseCategory("Clone");
    // The argument is the object to copy. The object that runs the action supplies the place for
    // the copy.
    AddAction("CloneObject", ObjectChoice("lbl_dsp_clone"), &Base::CloneObject);
    AddAction("RemoveClone", Plain("lbl_dsp_remove"), &Base::RemoveClone);
}

// Builds the movement actions from the two tables of ways. The helpers differ in what they need:
// changing a factor is the same for both tables, while the moves also take the method that carries
// them out.
void ZBaseBehavior::AddMovementActions() {
    using Base = ZBaseBehavior;
    // The ways are static, so every base behaviour's table may point into them.
    const auto addFactorChanges = [this](std::span<const Way> ways) {
        for (const Way& way : ways) {
            AddAction(way.changeFactor.name, Slider(way.changeFactor.label, 1.f).With(SpeedRange),
                      [&way](Base& self, float more) {
                          // Adds to the factor instead of replacing it. Starting from 1, an
                          // argument of 0.5 gives 1.5, and a later -1 gives 0.5.
                          self.SetProperty(way.factor.name, self.Get(way.factor.name).ToFloat() + more);
                      });
        }
    };
    // Go is a template argument, so the method is fixed when the lambda is compiled and the
    // handlers need to capture nothing but the way.
    const auto addMoves = [this]<auto Go>(std::span<const Way> ways) {
        for (const Way& way : ways) {
            AddAction(way.step.name, Amount(way.step.label, Metres),
                      [&way](Base& self, float metres) { (self.*Go)(way.direction * metres); });
        }
        // A second loop, so that all steps of a table are declared before its moves over time. The
        // factor is read when the action runs, not here, so earlier changes count: 2 m/s for 0.02
        // s at factor 1.5 moves 0.06 m.
        for (const Way& way : ways) {
            AddAction(way.overTime.name, Amount(way.overTime.label, MetresPerSecond), [&way](Base& self, float speed) {
                (self.*Go)(way.direction * (speed * Time::Delta() * self.Get(way.factor.name).ToFloat()));
            });
        }
    };

    UseCategory("Position");
    addFactorChanges(AlongScreen);
    UseCategory("Movement");
    addFactorChanges(AlongOwnAxes);
    UseCategory("Position");
    // A lambda's template argument can't be given in an ordinary call, hence the explicit
    // operator().
    addMoves.operator()<&ZBaseBehavior::Move>(AlongScreen);
    UseCategory("Movement");
    addMoves.operator()<&ZBaseBehavior::Translate>(AlongOwnAxes);
}

// Declares the conditions with the editor for their operand and the test they run. The comparisons
// are strict, so equal values satisfy neither side of a pair: at the same height, an object is
// neither above nor below the other.
void ZBaseBehavior::AddConditions() {
    using Base = ZBaseBehavior;

    UseCategory("Position");
    AddCondition("IsAboveObject", Other("lbl_dsp_is_above"),
                 [](Base& self, ZObject& other) { return Y(self) > Y(other); });
    AddCondition("IsBelowObject", Other("lbl_dsp_is_below"),
                 [](Base& self, ZObject& other) { return Y(self) < Y(other); });
    AddCondition("IsLeftOfObject", Other("lbl_dsp_is_left"),
                 [](Base& self, ZObject& other) { return X(self) < X(other); });
    AddCondition("IsRightOfObject", Other("lbl_dsp_is_right"),
                 [](Base& self, ZObject& other) { return X(self) > X(other); });
    AddCondition("IsAboveCoordinate", NumberField("lbl_dsp_is_above_coord"),
                 [](Base& self, float y) { return Y(self) > y; });
    AddCondition("IsBelowCoordinate", NumberField("lbl_dsp_is_below_coord"),
                 [](Base& self, float y) { return Y(self) < y; });
    AddCondition("IsLeftOfCoordinate", NumberField("lbl_dsp_is_left_coord"),
                 [](Base& self, float x) { return X(self) < x; });
    AddCondition("IsRightOfCoordinate", NumberField("lbl_dsp_is_right_coord"),
                 [](Base& self, float x) { return X(self) > x; });

    UseCategory("Angle");
    // Reads the angle from the node and not from the Rotation property, so a turn made on the node
    // counts at once.
    AddCondition("IsAngleGreaterThan", NumberField("lbl_dsp_is_gr"),
                 [](Base& self, float a) { return self.GetNode().Angle() > a; });
    AddCondition("IsAngleLessThan", NumberField("lbl_dsp_is_ls"),
                 [](Base& self, float a) { return self.GetNode().Angle() < a; });

    UseCategory("Sensing");
    // The three touch conditions just report flags and don't reset them, so several events can
    // test the same touch.
    AddCondition("TouchDown", Plain("lbl_dsp_touch_down"), [](Base& self) { return self.updateClicked; });
    AddCondition("TouchHeld", Plain("lbl_dsp_touch_held"), [](Base& self) { return self.pressed; });
    AddCondition("TouchUp", Plain("lbl_dsp_touch_up"), [](Base& self) { return self.updateClickRelease; });
    AddCondition("IsSeen", Toggle("lbl_dsp_seen"), &Base::IsSeen);

    UseCategory("Appearance");
    // Compares the property with the toggle, so the condition with the toggle off holds for a
    // visible object.
    AddCondition("IsHidden", Toggle("lbl_dsp_hidden"), Equals("Hidden"));

    UseCategory("Size");
    // The comparisons with another object use the extent on the screen, so two objects of equal
    // scale can still differ when their pictures do.
    AddCondition("LargerThan", Other("lbl_dsp_larger_ob"),
                 [](Base& self, ZObject& other) { return Area(Extent(self)) > Area(Extent(other)); });
    AddCondition("SmallerThan", Other("lbl_dsp_smaller_ob"),
                 [](Base& self, ZObject& other) { return Area(Extent(self)) < Area(Extent(other)); });
    AddCondition("TallerThan", Other("lbl_dsp_taller"),
                 [](Base& self, ZObject& o) { return Extent(self).y > Extent(o).y; });
    AddCondition("ShorterThan", Other("lbl_dsp_shorter"),
                 [](Base& self, ZObject& o) { return Extent(self).y < Extent(o).y; });
    AddCondition("WiderThan", Other("lbl_dsp_wider"),
                 [](Base& self, ZObject& o) { return Extent(self).x > Extent(o).x; });
    AddCondition("NarrowerThan", Other("lbl_dsp_narrow"),
                 [](Base& self, ZObject& o) { return Extent(self).x < Extent(o).x; });
    // From here on the object's scale is tested, not its extent on the screen. The percentage is
    // first turned into a scale, so that both sides are of the same kind.
    AddCondition("LargerThanPercent", Amount("lbl_dsp_larger_percent", Percent), [](Base& self, float percent) {
        return Area(self.Scale()) > Area(self.PercentOfOriginalSize(percent));
    });
    AddCondition("SmallerThanPercent", Amount("lbl_dsp_smaller_percent", Percent), [](Base& self, float percent) {
        return Area(self.Scale()) < Area(self.PercentOfOriginalSize(percent));
    });
    // Area takes two dimensions, so the depth plays no part: a size of (2, 3, 9) counts as 6.
    AddCondition("LargerThanValue", VectorField("lbl_dsp_larger_value"),
                 [](Base& self, Vec3 size) { return Area(self.Scale()) > Area(size); });
    AddCondition("SmallerThanValue", VectorField("lbl_dsp_smaller_value"),
                 [](Base& self, Vec3 size) { return Area(self.Scale()) < Area(size); });
    // The height is a scale factor, compared with the y of the scale alone.
    AddCondition("TallerThanValue", Amount("lbl_dsp_taller_value", ObjectsAndClasses),
                 [](Base& self, float height) { return self.Scale().y > height; });
    AddCondition("ShorterThanValue", Amount("lbl_dsp_shorter_value", ObjectsAndClasses),
                 [](Base& self, float height) { return self.Scale().y < height; });
    AddCondition("WiderThanValue", Amount("lbl_dsp_wider_value", ObjectsAndClasses),
                 [](Base& self, float width) { return self.Scale().x > width; });
    AddCondition("NarrowerThanValue", Amount("lbl_dsp_narrow_value", ObjectsAndClasses),
                 [](Base& self, float width) { return self.Scale().x < width; });

    UseCategory("Runtime");
    AddCondition("ExistedLongerThan", NumberField("lbl_dsp_longer"),
                 [](Base& self, float t) { return self.objectLifetime > t; });
    AddCondition("ExistedShorterThan", NumberField("lbl_dsp_shorter"),
                 [](Base& self, float t) { return self.objectLifetime < t; });
}

// Works from the placed position and in metres, as SetPosition expects, and leaves the depth alone
// by adding 0 to z.
void ZBaseBehavior::Move(Vec2 metres) {
    SetPosition(PlacedPosition() + Vec3(metres, 0));
}

// The node counts in world units, so metres are converted here, unlike in Move.
void ZBaseBehavior::Translate(Vec2 metresAlongOwnAxes) {
    GetNode().Translate(metresAlongOwnAxes * World::UnitsPerMetre);
}

// The node is turned first and then asked for its angle, so that the recorded Rotation is the
// angle that the node really has.
void ZBaseBehavior::Rotate(float degrees) {
    GetNode().Turn(degrees);
    Record("Rotation", GetNode().Angle());
}

// Where the other object is, in terms that can be compared with this object's position. When both
// have a camera, its spot on the screen is translated into this object's view, because two cameras
// can show the same coordinates at different spots. Without a camera on either side, the plain
// world position has to do.
Vec2 ZBaseBehavior::PlaceOf(const Node& other) const {
    const Camera* theirs = CameraOf(other);
    const Camera* ours = CameraOf(GetNode());
    return theirs && ours ? SameSpotOnScreen(other.Position(), *theirs, *ours) : Vec2(other.Position());
}

// Turns part of the way towards the other object, so it takes repeated calls to face it fully.
void ZBaseBehavior::FaceObject(const ZObject& other) {
    // Times the frame time, this gives the share of the turn made in one call: 0.4 at a frame of
    // 0.02 s.
    constexpr float TurnRate = 20;
    const Vec2 towards = PlaceOf(other.GetNode()) - Vec2(GetNode().Position());
    // Two objects at the same spot have no direction between them, and the angle then stays as it
    // is. Taking off 90 makes the object's up side its front: a direction of 90 degrees asks for a
    // rotation of 0.
    if (towards != Vec2(0))
        SetRotation(WrapAngle(NlerpAngle(GetNode().Angle(), AngleOf(towards) - 90, Time::Delta() * TurnRate)));
}

// Takes over the other object's place on the screen. PlaceOf answers in world units, so the result
// is divided back into the metres that SetPosition takes.
void ZBaseBehavior::SetPositionToObject(const ZSceneObject& other) {
    const Node& node = other.GetNode();
    // A depth means something just within one camera's view, so it is taken over when both objects
    // share a camera and is 0 otherwise.
    const float z = CameraOf(node) == CameraOf(GetNode()) ? node.Position().z : 0;
    SetPosition({PlaceOf(node) / World::UnitsPerMetre, z});
}

void ZBaseBehavior::Grow(float percent) {
    // Of the unit size, not of the present one: games rely on it.
    SetScale(PlacedScale() + Vec3(Vec2(percent / 100), 0));
}

void ZBaseBehavior::SetScalePercent(float percent) {
    SetScale({PercentOfOriginalSize(percent), 0});
}

// Does nothing without a camera. A text other than "Fixed Orientation" makes the camera turn with
// the object.
void ZBaseBehavior::ChaseCam(const std::string& orientation, bool smooth) {
    if (cam)
        cam->SetFollowObject(GetNode(), smooth, orientation != "Fixed Orientation");
}

void ZBaseBehavior::SetCamPosition(bool smooth) {
    if (cam)
        cam->SetCameraPosition(GetNode(), smooth);
}

// The clip may be null, as when no sound has been chosen, and then nothing plays. Otherwise it
// sounds from the object's world position.
void ZBaseBehavior::PlaySound(const std::shared_ptr<AudioClip>& clip) {
    if (clip)
        AudioPort::Get().PlayClipAtPoint(clip, GetNode().Position());
}

// Copies the original together with its events and puts the copy at this object. Copies may come
// from the pool, which RemoveClone asks to use as well.
void ZBaseBehavior::CloneObject(ZSceneObject& original) {
    environmentManager->Duplication().DuplicateObject(
        original, {.duplicateEvents = true, .cloneAt = ThisObject(), .usePool = true});
}

// Removes just objects that were created while running. For one that belongs to the scene itself,
// the action has no effect.
void ZBaseBehavior::RemoveClone() {
    if (ThisObject()->createdAtRuntime)
        environmentManager->RemoveObject(ThisObject(), {.soft = false, .sort = false, .usePool = true});
}

} // namespace zavvo
