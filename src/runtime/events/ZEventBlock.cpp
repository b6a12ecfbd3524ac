/*
 * Answers what an event phrase targets, whether it needs a parameter and whether it is complete,
 * and converts logical operators to and from text. The checks build on each other: the target
 * gives a behaviour, the behaviour a descriptor, and the descriptor decides if a parameter is
 * required.
 */
#include "runtime/events/ZEventBlock.h"

#include "runtime/behaviour/ZSceneObject.h"
#include "runtime/events/ZEventManager.h"
#include "runtime/scene/ZBaseEnviromentManager.h"

namespace zavvo {

void ZEventBlockPhrase::Clear(EventType type) {
    // Set aside so that the assignment does not replace the list; old answers stay in it until the
    // evaluator's Run empties it.
    Results kept = std::move(results);
    *this = ZEventBlockPhrase(type);
    results = std::move(kept);
}

const Value& ZEventBlockPhrase::FirstParameter() const {
    static const Value none;
    return parameters && !parameters->empty() ? parameters->front() : none;
}

ZBehavior* ZEventBlockPhrase::DescribedBehavior() const {
    ZObject* target = subscribedObject;
    if (HasClassTarget()) {
        // The first member stands for the whole class. An empty class yields no descriptor, so
        // NeedParameter is false and IsValid asks for no parameter.
        const auto* members = ZBaseEnviromentManager::GetInstance()->GetObjectClass(groupName);
        target = members && !members->empty() ? members->front() : nullptr;
    }
    return target ? target->GetBehaviorByName(behaviorName) : nullptr;
}

const ZProperty* ZEventBlockPhrase::Descriptor() const {
    const ZBehavior* behavior = DescribedBehavior();
    if (!behavior)
        return nullptr;
    return eventType == EventType::Action ? behavior->ActionPropertyInfo(methodName)
                                          : behavior->ConditionPropertyInfo(methodName);
}

bool ZEventBlockPhrase::NeedParameter() const {
    const ZProperty* descriptor = Descriptor();
    return descriptor && descriptor->PropertyGUI() != ZPropertyGUI::None;
}

bool ZEventBlockPhrase::Mentions(const ZObject& object) const {
    // Only the first parameter is compared, and class targets are not searched for the object.
    return subscribedObject == &object || FirstParameter().AsObject<ZObject>() == &object;
}

bool ZEventBlockPhrase::IsValid() const {
    const bool hasTarget = HasClassTarget() ? !groupName.Empty() : subscribedObject != nullptr;
    if (behaviorName.Empty() || methodName.Empty() || !hasTarget)
        return false;
    return !NeedParameter() || (HasClassParameter() ? !parameterGroupName.Empty() : parameters.has_value());
}

ZEventBlockPhrase::Results& ZEventBlockPhrase::RunAction() {
    ZEventManager::GetInstance()->Evaluator().Run(*this);
    return results;
}

ZEventBlockLogicalOp::LogicalOperator ZEventBlockLogicalOp::Parse(std::string_view text) {
    // Matching is exact: any other text, even "and" or an empty string, becomes Else.
    return text == "And" ? LogicalOperator::And : text == "Or" ? LogicalOperator::Or : LogicalOperator::Else;
}

std::string ZEventBlockLogicalOp::BlockText() const {
    // Indexed by the enumerator's value, so both orders must agree.
    constexpr const char* Names[] = {"And", "Or", "Else"};
    return Names[static_cast<int>(logicalOperator)];
}

} // namespace zavvo
