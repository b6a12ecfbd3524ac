/*
 * Connects the physics entries of an object to its rigid body. A changed mass, drag or gravity
 * goes to the body at once, and so do the velocity actions. Force and torque actions only record
 * an amount, which OnPhysicsStep turns into forces. The amounts stay until ClearPushes runs, so
 * each physics step before that applies them again. The locks are read from their properties when
 * play is toggled, and set again in each step of play.
 */
#include "behaviours/motion/ZPhysicsBehavior.h"

#include "engine/Time.h"
#include "engine/World.h"

namespace zavvo {
namespace {

// One force or torque action. The force is a direction of length 1 and the torque a sign, both of
// which the action's amount multiplies: "AddForceLeft" with 4 gives (-4, 0) before the change to
// engine units.
struct Push {
    Symbol action;
    Symbol label;
    Vec2 force;
    float torque;
    bool alongOwnAxes;
};

// A row's index is also its slot in the amounts of each behaviour, so the two arrays must keep the
// same length.
constexpr std::array<Push, 12> Pushes{{
    {"AddForceUp", "lbl_dsp_add_force_up", {0, 1}, 0, false},
    {"AddForceLeft", "lbl_dsp_add_force_left", {-1, 0}, 0, false},
    {"AddForceRight", "lbl_dsp_add_force_right", {1, 0}, 0, false},
    {"AddForceDown", "lbl_dsp_add_force_down", {0, -1}, 0, false},
    {"AddTorqueCounterClockwise", "lbl_dsp_add_torque_counter", {0, 0}, 1, false},
    {"AddTorqueClockwise", "lbl_dsp_add_torque_clock", {0, 0}, -1, false},
    {"AddRelativeForceUp", "lbl_dsp_add_rel_up", {0, 1}, 0, true},
    {"AddRelativeForceLeft", "lbl_dsp_add_rel_left", {-1, 0}, 0, true},
    {"AddRelativeForceRight", "lbl_dsp_add_rel_right", {1, 0}, 0, true},
    {"AddRelativeForceDown", "lbl_dsp_add_rel_down", {0, -1}, 0, true},
    {"AddRelativeTorqueCounterClockwise", "lbl_dsp_add_rel_torque_counter", {0, 0}, 1, true},
    {"AddRelativeTorqueClockwise", "lbl_dsp_add_rel_torque_clock", {0, 0}, -1, true},
}};

} // namespace

void ZPhysicsBehavior::BehaviorSetup() {
    // These tables are built once and shared by all objects with this behaviour. The ends of the
    // first three also limit the "Change" actions, since ChangeWithinBounds reads them back from
    // the property.
    static const SharedTable Masses = SliderHints(1, 1000, 1, "kg");
    static const SharedTable Drags = SliderHints(0, 48, 0.0208333f);
    static const SharedTable AngularDrags = SliderHints(0, 10, 0.001f);
    static const SharedTable MassChanges = SliderHints(-10, 10, 1, "kg");
    static const SharedTable DragChanges = SliderHints(-3, 3, 0.5f, "n");
    static const SharedTable OnOff = SharedHints({.listMembers = TextList{"On", "Off"}});
    static const SharedTable Newtons = SharedHints({.units = "N"});
    static const SharedTable Speeds = SharedHints({.units = "m/s"});

    IdentifyMotion();
    physicsEnabled = true;

    AddProperty("Mass", Slider("lbl_dsp_mass", 1.f).With(Masses));
    AddProperty("Drag", Slider("lbl_dsp_drag", 0.f).With(Drags));
    AddProperty("Angular Drag", Slider("lbl_dsp_ang_drag", 0.05f).With(AngularDrags));
    AddProperty("Lock Rotation", Toggle("lbl_dsp_lock_rot", false));
    AddProperty("Lock X Position", Toggle("lbl_dsp_lock_x", false));
    AddProperty("Lock Y Position", Toggle("lbl_dsp_lock_y", false));
    AddProperty("Gravity", Toggle("lbl_dsp_gravity", true).With(OnOff));

    AddAction("SetGravity", Toggle("lbl_dsp_set_gravity", true).With(OnOff), Sets("Gravity"));
    AddCondition("IsGravity", Toggle("lbl_dsp_gravity").With(OnOff), Equals("Gravity"));
    AddAction("SetMass", Slider("lbl_dsp_set_mass").With(Masses), Sets("Mass"));
    AddAction("SetDrag", Slider("lbl_dsp_set_drag").With(Drags), Sets("Drag"));
    AddAction("SetAngularDrag", Slider("lbl_dsp_set_angular_drag").With(AngularDrags), Sets("Angular Drag"));

    // The name is copied into the handler, which is called long after this method has returned.
    const auto changes = [](Symbol property) {
        return [property](ZPhysicsBehavior& self, float change) { self.ChangeWithinBounds(property, change); };
    };
    AddAction("ChangeMass", Slider("lbl_dsp_change_mass").With(MassChanges), changes("Mass"));
    AddAction("ChangeDrag", Slider("lbl_dsp_change_drag").With(DragChanges), changes("Drag"));
    AddAction("ChangeAngularDrag", Slider("lbl_dsp_change_angular_drag").With(DragChanges), changes("Angular Drag"));

    // Called twice, so that "ResetVelocity" is added between the pushes along the world's axes and
    // those along the object's own.
    const auto addPushes = [this](bool alongOwnAxes) {
        for (std::size_t i = 0; i < Pushes.size(); ++i) {
            if (Pushes[i].alongOwnAxes == alongOwnAxes)
                AddAction(Pushes[i].action, NumberField(Pushes[i].label).With(Newtons),
                          [i](ZPhysicsBehavior& self, float amount) {
                              // The same action run again replaces its amount: 5 and then 3 leaves
                              // 3. Different actions have different slots and add up in the body,
                              // so 5 up and 3 down leave 2 up.
                              self.amounts[i] = amount;
                              self.pushed = true;
                          });
        }
    };
    addPushes(false);
    AddAction("ResetVelocity", Plain("lbl_dsp_reset_vel").With(Newtons), [](ZPhysicsBehavior& self) {
        self.rigidbody->SetVelocity({0, 0});
        self.rigidbody->SetAngularVelocity(0);
    });
    addPushes(true);

    AddAction("SetVelocity", VectorField("lbl_dsp_set_vel").With(Speeds), [](ZPhysicsBehavior& self, Vec3 velocity) {
        self.rigidbody->SetVelocity(velocity * World::UnitsPerMetre);
    });
    AddAction("AccelerateByVelocity", VectorField("lbl_dsp_acc_vel").With(Speeds),
              [](ZPhysicsBehavior& self, Vec3 gainPerSecond) {
                  // The gain is scaled by the frame's time, so an action that runs in every frame
                  // adds the given velocity over one second. At 60 frames a second, 3 m/s adds
                  // 0.05 m/s a frame.
                  self.rigidbody->SetVelocity(self.rigidbody->Velocity() +
                                              Vec2(gainPerSecond) * World::UnitsPerMetre * Time::Delta());
              });
    // Only the length of the velocity counts: (3, -4) is compared as 5. A speed equal to the limit
    // meets neither this condition nor the next.
    AddCondition("IsVelocityHigherThan", NumberField("lbl_dsp_vel_gr").With(Speeds),
                 [](ZPhysicsBehavior& self, float limit) { return self.Speed() > limit; });
    AddCondition("IsVelocityLessThan", NumberField("lbl_dsp_vel_ls").With(Speeds),
                 [](ZPhysicsBehavior& self, float limit) { return self.Speed() < limit; });
}

// Adds to the stored value and clamps the sum to the property's own hints: a mass of 995 changed
// by 10 becomes 1000, and a drag of 1 changed by -3 becomes 0. The property must exist and have
// both bounds, because a missing bound counts as 0.
void ZPhysicsBehavior::ChangeWithinBounds(Symbol property, float change) {
    const ZProperty& record = *GetProperty(property);
    SetProperty(property, std::clamp(Number(property) + change, record.Hints().lowerBound.value_or(0),
                                     record.Hints().upperBound.value_or(0)));
}

void ZPhysicsBehavior::PropertyUpdated(Symbol name) {
    // The body gets the converted mass, not the kilograms: 10 kg gives 1 and 1000 kg gives 10. The
    // lock properties have no case here, so a change to one during play waits for the next toggle.
    if (name == "Mass")
        rigidbody->SetMass(GetMass());
    else if (name == "Drag")
        rigidbody->SetLinearDrag(Number(name));
    else if (name == "Angular Drag")
        rigidbody->SetAngularDrag(Number(name));
    else if (name == "Gravity")
        rigidbody->SetGravityScale(IsOn(name) ? 1 : 0);
}

void ZPhysicsBehavior::RuntimeToggledLogic() {
    ClearPushes();
    // Outside play the locks stay empty, which frees the body again when play ends.
    locks = {};
    if (behaviorRunning)
        locks = {.x = IsOn("Lock X Position"), .y = IsOn("Lock Y Position"), .rotation = IsOn("Lock Rotation")};
    rigidbody->SetLocks(locks);
}

void ZPhysicsBehavior::OnPhysicsStep() {
    if (!behaviorRunning)
        return;
    RigidBody& body = *rigidbody;
    // Without a push the loop ends before its first row, so an unpushed body costs one test.
    for (std::size_t i = 0; pushed && i < Pushes.size(); ++i) {
        if (amounts[i] == 0)
            continue;
        const Push& push = Pushes[i];
        // Forces and torques take the same factor from metres to engine units.
        const float amount = amounts[i] * World::UnitsPerMetre;
        // The row decides whether the direction turns with the object or stays fixed to the world.
        // Torque needs no such choice, as a flat body has a single axis to turn about.
        push.alongOwnAxes ? body.AddRelativeForce(push.force * amount) : body.AddForce(push.force * amount);
        // Each row has either a force or a torque and zero for the other, so both calls can run
        // for every row.
        body.AddTorque(push.torque * amount);
    }
    // These locks hold over whatever another behaviour has frozen.
    body.SetLocks(locks);
}

void ZPhysicsBehavior::OnDestroy() {
    ZBehavior::OnDestroy();
    // Otherwise the object would play differently until the project is loaded again.
    if (rigidbody) {
        rigidbody->SetMass(RigidBody::DefaultMass);
        rigidbody->SetLinearDrag(0);
        rigidbody->SetAngularDrag(RigidBody::DefaultAngularDrag);
        // The same empty set that RuntimeToggledLogic uses outside play.
        rigidbody->SetLocks({});
    }
}

} // namespace zavvo
