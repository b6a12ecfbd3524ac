#include "behaviours/motion/joints/ZHingeJointBehavior.h"

namespace zavvo {
namespace {

ZProperty SpeedSlider(Symbol label) {
    return Slider(label, 500.f).Range(-1000, 1000).Step(1).Units("N");
}

} // namespace

void ZHingeJointBehavior::BehaviorSetup() {
    using Self = ZHingeJointBehavior;
    IdentifyJoint(SortingLayer::Lines);

    AddProperty("Join To", TargetOrNone());
    AddAction("JoinTo", TargetOrNone(), &Self::JoinTo);
    AddAction("UnJoin", Plain("lbl_dsp_unjoin"), &Self::UnJoin);

    AddProperty("UseMotor", Toggle("lbl_dsp_motor", true));
    AddAction("SetUseMotor", Toggle("lbl_dsp_set_motor", false), Sets("UseMotor"));
    AddProperty("MotorSpeed", SpeedSlider("lbl_dsp_motor_speed"));
    AddAction("SetMotorSpeed", SpeedSlider("lbl_dsp_set_motor_speed"), Sets("MotorSpeed"));
    AddAction("ChangeMotorSpeed", SpeedSlider("lbl_dsp_change_motor"), &Self::ChangeMotorSpeed);
    AddCondition("UsingMotor", Toggle("lbl_dsp_using_motor", false), &Self::UsingMotor);
    AddCondition("MotorSpeedGreaterThan", NumberField("lbl_dsp_motor_speed_gr", false), &Self::MotorSpeedGreaterThan);
    AddCondition("MotorSpeedLessThan", NumberField("lbl_dsp_motor_speed_ls", false), &Self::MotorSpeedLessThan);

    AddCollideConnected();
    AddProperty("ShowPathPlay", Toggle("lbl_dsp_show_join", true));
    AddLineStyle(Blue);
}

void ZHingeJointBehavior::PropertyUpdated(Symbol name) {
    BodyJointBehavior::PropertyUpdated(name);
    if (!Hinge())
        return;
    if (name == "UseMotor")
        SetMotor(Get("UseMotor").ToBool() ? Get("MotorSpeed").ToFloat() : 0);
    else if (name == "MotorSpeed")
        SetMotor(Get("MotorSpeed").ToFloat());
}

void ZHingeJointBehavior::Connected() {
    SetMotor(Get("MotorSpeed").ToFloat());
}

void ZHingeJointBehavior::SetMotor(float speed) {
    Hinge()->SetMotorSpeed(speed);
    Hinge()->SetUseMotor(Get("UseMotor").ToBool());
}

} // namespace zavvo
