/*
 * Runs two tests on every registered behaviour class, one calling its actions and conditions with
 * extreme or unsuitable arguments, the other storing such values in its properties. Place sets up
 * a small scene and finds or makes the behaviour, and Shaped turns a number into the type that a
 * method expects. Errors are collected after each step, so that a failure names the method or
 * property and the value that caused it.
 */
#include "behaviours/Behaviors.h"
#include "runtime/behaviour/ComponentHelper.h"
#include "runtime/behaviour/RuntimeBehaviors.h"
#include "support/GameTest.h"

#include <ranges>

namespace zavvo {
namespace {

// Called while the tests are being registered, before any fixture exists, so it has to register
// the classes itself.
std::vector<std::string> EveryClass() {
    RegisterRuntimeBehaviors();
    RegisterBehaviors();
    std::vector<std::string> names;
    for (const Symbol name : ComponentHelper::ClassNames())
        names.push_back(name.Text());
    return names;
}

class Abuse : public EditorGameTest, public testing::WithParamInterface<std::string> {
protected:
    /// The behaviour where a game would have it: on a hidden object of the scene, or on one that stands on the ground.
    static ZBehavior& Place(Symbol className) {
        Add("Ground", {0, -0.75f}, {6, 0.5f});
        Add("Other", {1, 0});
        ZSceneObject& subject = Add("Subject");
        // A class from this table gets a variable of its type first; an entry's index serves as
        // the enum value, so the two orders must agree.
        for (std::size_t type = 0; type < ParameterTypes.size(); ++type) {
            if (ParameterTypes[type].className == className)
                ZGlobalParametersManager::I().AddUserParam("Variable", static_cast<GlobalParamType>(type));
        }
        // A behaviour that the scene has already is used as it is. Several objects have a
        // "ZBaseBehavior", so that of "Subject" is chosen.
        for (ZBehavior* present : Node::FindComponents<ZBehavior>() | std::views::reverse) {
            if (present->BehaviorClassName() == className)
                return className == "ZBaseBehavior" ? subject.BaseBehavior() : *present;
        }
        return Give(subject, className);
    }

    /// A number in the form that a method takes, where there is one; it is tried bare as well.
    static Value Shaped(const Value& number, const std::vector<Symbol>& parameters) {
        // Null when the value is no float, so an empty value is not made into a vector or a
        // colour. The first parameter alone decides the form.
        const float* x = number.As<float>();
        const Symbol type = parameters.empty() ? Symbol() : parameters.front();
        if (x && type == "Vector3")
            return Vec3(*x);
        if (x && type == "Color")
            return Color{*x, *x, *x, *x};
        // Zero stands for the subject itself, so methods also meet their own object as an
        // argument.
        if (type == "ZObject" || type == "ZSceneObject")
            return Scene().GetObject(number == Value(0.f) ? "Subject" : "Other");
        return type == "bool" ? Value(number != Value(0.f)) : number;
    }
};

TEST_P(Abuse, EveryActionAndConditionTakesAnyArgument) {
    const Handle<ZBehavior> behavior = &Place(GetParam());
    std::vector<Symbol> methods;
    for (const ZPropertyTable* table : {&behavior->Actions(), &behavior->Conditions()}) {
        for (const ZProperty& method : *table)
            methods.push_back(method.propertyName);
    }

    for (const Value& number : {Value(0.f), Value(-1.f), Value(1e30f), Value(NAN), Value()}) {
        Play(1);
        // Forwards and backwards, so that each method meets what every other has done.
        for (const bool shaped : {true, true, false}) {
            // Three reversals for each number, an odd count, so the next number starts in the
            // opposite order.
            std::ranges::reverse(methods);
            for (const Symbol method : methods) {
                behavior->InvokeMethod(method, shaped ? Shaped(number, behavior->GetMethodParameters(method)) : number);
                Step();
                ASSERT_THAT(TakeErrors(), testing::IsEmpty()) << method.View() << " given " << number;
            }
            Step(5);
        }
        Stop();
        Step(5);
        // Whatever the methods did to the two objects, Stop has to put them back.
        EXPECT_THAT(PositionOf(Find("Subject")), IsNear(0, 0, 1e-4)) << "after " << number;
        EXPECT_THAT(PositionOf(Find("Other")), IsNear(1, 0, 1e-4)) << "after " << number;
    }
    // Nothing is compared here: the scene only has to load and play again after all this.
    Reload();
    Play(2);
}

TEST_P(Abuse, EveryPropertyTakesWhateverADocumentHolds) {
    ZBehavior& behavior = Place(GetParam());
    // Declared as a value and not a reference, so it still holds the first values when they are
    // put back at the end of each round.
    const ZPropertyTable declared = behavior.Properties();
    for (const ZProperty& property : declared) {
        for (const Value& value : {Value(0), Value(-1.f), Value(1e30f), Value(Vec3(1e30f)), Value("Other"), Value()}) {
            behavior.SetProperty(property.propertyName, value);
            Play(2);
            Stop();
            ASSERT_THAT(TakeErrors(), testing::IsEmpty()) << property.propertyName.View() << " holding " << value;
        }
        behavior.SetProperty(property.propertyName, property.value);
    }
}

// The class name becomes part of the test's name, where GoogleTest accepts letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Vocabulary, Abuse, testing::ValuesIn(EveryClass()),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace zavvo
