/*
 * Answers what an event phrase refers to and whether it is complete, and hands it to the event
 * manager's evaluator to run. Validity depends on the chain from target to behaviour to method
 * description, which is looked up anew at each call.
 */
#include "runtime/events/EventBlock.h"

#include "runtime/behaviour/ZSceneObject.h"
#include "runtime/events/EventManager.h"
#include "runtime/scene/BaseEnvironmentManager.h"

namespace zavvo {

void EventBlockPhrase::Clear(EventType type) {
    Results kept = std::move(results);
    *this = EventBlockPhrase(type);
    // The assignment above replaces every member, so the answers are put back after it.
    results = std::move(kept);
}

const Value& EventBlockPhrase::FirstParameter() const {
    // Static, because the caller gets a reference that must outlive this call.
    static const Value None;
    return parameters && !parameters->empty() ? parameters->front() : None;
}

ZBehavior* EventBlockPhrase::DescribedBehavior() const {
    ZObject* target = subscribedObject;
    if (HasClassTarget()) {
        const auto* members = BaseEnvironmentManager::I().Classes().GetObjectClass(groupName);
        // A class without members has no behaviour to describe, and `Descriptor` is then null as
        // well.
        target = members && !members->empty() ? members->front() : nullptr;
    }
    return target ? target->GetBehaviorByName(behaviorName) : nullptr;
}

const ZProperty* EventBlockPhrase::Descriptor() const {
    const ZBehavior* behavior = DescribedBehavior();
    if (!behavior)
        return nullptr;
    return eventType == EventType::Action ? behavior->ActionPropertyInfo(methodName)
                                          : behavior->ConditionPropertyInfo(methodName);
}

bool EventBlockPhrase::NeedParameter() const {
    const ZProperty* descriptor = Descriptor();
    // Without a description no parameter is asked for, so `IsValid` accepts such a phrase without
    // one.
    return descriptor && descriptor->PropertyGUI() != ZPropertyGUI::None;
}

bool EventBlockPhrase::Mentions(const ZObject& object) const {
    return subscribedObject == &object || FirstParameter().AsObject<ZObject>() == &object;
}

bool EventBlockPhrase::IsValid() const {
    // Any of the three class flags makes `groupName` count and `subscribedObject` not.
    const bool hasTarget = HasClassTarget() ? !groupName.Empty() : subscribedObject != nullptr;
    if (behaviorName.Empty() || methodName.Empty() || !hasTarget)
        return false;
    // An empty list passes, as only its presence is tested; `FirstParameter` then gives the null
    // value.
    return !NeedParameter() || (HasClassParameter() ? !parameterGroupName.Empty() : parameters.has_value());
}

EventBlockPhrase::Results& EventBlockPhrase::RunAction() {
    EventManager::I().Evaluator().Run(*this);
    return results;
}

EventBlockLogicalOp::LogicalOperator EventBlockLogicalOp::Parse(std::string_view text) {
    return text == "And" ? LogicalOperator::And : text == "Or" ? LogicalOperator::Or : LogicalOperator::Else;
}

std::string EventBlockLogicalOp::BlockText() const {
    // Indexed by the enum's value, so the names must keep the order of `LogicalOperator`.
    constexpr const char* Names[] = {"And", "Or", "Else"};
    return Names[static_cast<int>(logicalOperator)];
}

} // namespace zavvo
