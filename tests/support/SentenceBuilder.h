/*
 * Turns chained calls into an event sentence for tests. Constructing a builder adds an empty
 * sentence to the event manager, and `And`, `Or` and `Do` then fill it. Each of them has `Phrase`
 * build a block, for which `Describe` finds the behaviour that offers the method. A phrase that
 * cannot work throws while the test is being set up, before it is added, but the sentence itself
 * stays in the scene with what it had.
 */
#pragma once

#include "runtime/events/EventManager.h"
#include "runtime/scene/BaseEnvironmentManager.h"

#include <stdexcept>

namespace zavvo {

/// Objects of a class, as a phrase's target or its argument.
struct ClassOf {
    // `Phrase` turns the choice into three flags, of which exactly one is true, with separate sets
    // for the target and for the argument.
    enum Which { Every, Affected, Selected };

    Symbol name;
    Which which;
};

inline ClassOf Every(Symbol className) {
    return {className, ClassOf::Every};
}
inline ClassOf Affected(Symbol className) {
    return {className, ClassOf::Affected};
}
inline ClassOf Selected(Symbol className) {
    return {className, ClassOf::Selected};
}

/// Writes one event sentence into the open scene, a phrase at a time. A target is a behaviour, or an object or class
/// whose first behaviour with such a method is meant. An argument is a value, an object, a behaviour or a class.
class SentenceBuilder {
public:
    // The constructors are implicit, so a call can pass an object, a behaviour or a class
    // directly. Given a behaviour, both pointers are set and only that behaviour will do; given a
    // class, both stay null.
    struct Target {
        Target(ZObject& object) : object(&object) {}
        Target(ZBehavior& behavior) : object(behavior.ThisObject()), behavior(&behavior) {}
        Target(ClassOf members) : members(members) {}

        ZObject* object = nullptr;
        ZBehavior* behavior = nullptr;
        std::optional<ClassOf> members;
    };

    // Holds a value or a class, or neither for a method that takes no argument. An object is held
    // by its address and not copied.
    struct Argument {
        Argument() = default;
        Argument(Object& object) : value(Value(&object)) {}
        Argument(ClassOf members) : members(members) {}
        template <std::convertible_to<Value> T> Argument(const T& given) : value(Value(given)) {}

        std::optional<Value> value;
        std::optional<ClassOf> members;
    };

    // Runs only for a new sentence. The copies that `And`, `Or` and `Do` return are made by the
    // copy constructor, so they add no further one.
    SentenceBuilder() { EventManager::I().AddNewEventSentence(sentence); }

    SentenceBuilder And(const Target& target, Symbol condition, const Argument& argument = NoArgument()) {
        return Join(EventBlockLogicalOp::LogicalOperator::And, Phrase(Type::Condition, target, condition, argument));
    }
    SentenceBuilder Or(const Target& target, Symbol condition, const Argument& argument = NoArgument()) {
        return Join(EventBlockLogicalOp::LogicalOperator::Or, Phrase(Type::Condition, target, condition, argument));
    }
    SentenceBuilder Do(const Target& target, Symbol action, const Argument& argument = NoArgument()) {
        sentence->AddAction(Phrase(Type::Action, target, action, argument));
        return *this;
    }

    // Shared by all copies of the builder, so a chain can be continued from any of them and still
    // writes to the same sentence.
    std::shared_ptr<EventSentence> sentence = std::make_shared<EventSentence>();

private:
    using Type = EventBlockPhrase::EventType;

    static Argument NoArgument() { return {}; }

    // The operator follows its two operands: `When(a).And(b).Or(c)` hands over a, b, And, c, Or,
    // which groups as (a and b) or c. The first condition has nothing to be joined to, so it gets
    // no operator, even if it came through `Or`.
    SentenceBuilder Join(EventBlockLogicalOp::LogicalOperator op, std::shared_ptr<EventBlock> condition) {
        sentence->AddCondition(std::move(condition));
        if (sentence->conditions.size() > 1)
            sentence->AddCondition(std::make_shared<EventBlockLogicalOp>(op));
        return *this;
    }

    /// The behaviour that offers the method, with the method's description.
    static std::pair<const ZBehavior&, const ZProperty&> Describe(Type type, const Target& target, Symbol method) {
        const ZObject* object = target.object;
        if (target.members) {
            // A class has no behaviours of its own, so its first member stands for all of them.
            // The class therefore needs a member before a sentence can name it; with none, the
            // loop has nothing to search and the call throws.
            const auto* members = BaseEnvironmentManager::I().Classes().GetObjectClass(target.members->name);
            object = members && !members->empty() ? members->front().Get() : nullptr;
        }
        for (ZBehavior* behavior : object ? object->Behaviors() : std::vector<ZBehavior*>()) {
            const ZProperty* found = (type == Type::Action ? behavior->Actions() : behavior->Conditions()).Find(method);
            // An object accepts the first behaviour that has the method, whereas a target
            // behaviour must be the very one found.
            if (found && (!target.behavior || target.behavior == behavior))
                return {*behavior, *found};
        }
        throw std::invalid_argument("The target has no such condition or action: " + method.Text());
    }

    static std::shared_ptr<EventBlock> Phrase(Type type, const Target& target, Symbol method,
                                              const Argument& argument) {
        // Both names are references into the live behaviour, so they are read here and not kept.
        const auto [behavior, descriptor] = Describe(type, target, method);
        auto phrase = std::make_shared<EventBlockPhrase>(type);
        // Null for a class, which the phrase identifies by `groupName` instead.
        phrase->subscribedObject = target.object;
        phrase->behaviorName = behavior.BehaviorName();
        phrase->categoryName = descriptor.categoryName;
        phrase->methodName = method;
        if (const auto& members = target.members) {
            phrase->groupName = members->name;
            phrase->groupEvent = members->which == ClassOf::Every;
            phrase->affectedObjectEvent = members->which == ClassOf::Affected;
            phrase->affectedSelectionEvent = members->which == ClassOf::Selected;
        }
        if (const auto& members = argument.members) {
            phrase->parameterGroupName = members->name;
            phrase->parameterGroupEvent = members->which == ClassOf::Every;
            phrase->parameterAffectedGroup = members->which == ClassOf::Affected;
            phrase->parameterSelectionGroup = members->which == ClassOf::Selected;
        }
        if (argument.value)
            phrase->parameters = std::vector{*argument.value};
        // Catches, for instance, a method that needs an argument but was given none, which would
        // otherwise show up only as a sentence that does nothing.
        if (!phrase->IsValid())
            throw std::invalid_argument("This phrase would never run; does it lack its argument? " + method.Text());
        return phrase;
    }
};

} // namespace zavvo
