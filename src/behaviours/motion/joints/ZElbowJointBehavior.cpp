#include "behaviours/motion/joints/ZElbowJointBehavior.h"

namespace zavvo {
namespace {

ZProperty StrengthSlider(Symbol label) {
    return Slider(label, 1.f).Range(1, 5).Step(0.1f).Units("N");
}

} // namespace

void ZElbowJointBehavior::BehaviorSetup() {
    using Self = ZElbowJointBehavior;
    IdentifyJoint(SortingLayer::Lines);

    AddProperty("Join To", TargetOrNone());
    AddAction("UnJoin", Plain("lbl_dsp_unjoin"), &Self::UnJoin);
    AddAction("JoinTo", TargetOrNone(), &Self::JoinTo);

    AddProperty("UseMotor", Toggle("lbl_dsp_use_angle", true));
    AddAction("SetUseMotor", Toggle("lbl_dsp_use_set_angle", false), Sets("UseMotor"));
    AddProperty("MotorToAngle", AngleDial("lbl_dsp_to_angle", 0.f));
    AddProperty("MotorToAngleStrength", StrengthSlider("lbl_dsp_strenght"));
    AddAction("SetMotorAngle", AngleDial("lbl_dsp_set_to_angle", 0.f), Sets("MotorToAngle"));
    AddAction("SetMotorAnglePower", StrengthSlider("lbl_dsp_set_strength"), Sets("MotorToAngleStrength"));
    AddCondition("UsingMotor", Toggle("lbl_dsp_use_angle", false), &Self::UsingMotor);

    AddCollideConnected();
    AddProperty("ShowPathPlay", Toggle("lbl_dsp_show_join", true));
    AddLineStyle(Blue);
}

void ZElbowJointBehavior::PropertyUpdated(Symbol name) {
    BodyJointBehavior::PropertyUpdated(name);
    if (name == "UseMotor" && Hinge())
        Hinge()->SetUseMotor(Get(name).ToBool());
}

void ZElbowJointBehavior::Connected() {
    angleDiff = AngleOf(Vec2(target->GetNode().Position() - GetNode().Position()));
    Hinge()->SetUseMotor(Get("UseMotor").ToBool());
}

void ZElbowJointBehavior::OnFrame() {
    if (behaviorRunning && Hinge())
        Steer(*Hinge());
    BodyJointBehavior::OnFrame();
}

void ZElbowJointBehavior::Steer(HingeJoint& hinge) const {
    const float pull = std::sin((Get("MotorToAngle").ToFloat() - angleDiff - hinge.Angle()) * DegreesToRadians);
    const float drive = Get("MotorToAngleStrength").ToFloat() * 600 + 300;
    hinge.SetMotorSpeed(pull * (0.3f * hinge.MotorSpeed() + drive));
}

} // namespace zavvo
