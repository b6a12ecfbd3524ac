#include "runtime/events/SentenceEvaluator.h"

#include "runtime/behaviour/ZSceneObject.h"
#include "runtime/scene/BaseEnvironmentManager.h"

namespace zavvo {
namespace {

using EventType = EventBlockPhrase::EventType;
using LogicalOperator = EventBlockLogicalOp::LogicalOperator;

std::span<const Handle<ZSceneObject>> MembersOf(Symbol className) {
    const auto* members = BaseEnvironmentManager::I().Classes().GetObjectClass(className);
    if (!members)
        return {};
    return *members;
}

ZSceneObject* IfActive(const Handle<ZSceneObject>& handle) {
    ZSceneObject* object = handle;
    return object && object->GetNode().ActiveSelf() ? object : nullptr;
}

/// The member, if it is active and was already active when `activations` was read.
ZSceneObject* IfActiveSince(const Handle<ZSceneObject>& handle, std::uint64_t activations) {
    ZSceneObject* object = IfActive(handle);
    return object && !object->GetNode().WokenSince(activations) ? object : nullptr;
}

} // namespace

/// Finds the phrase's method once for each table of methods, and so once for all the members of a class, which share
/// theirs. It holds the table, since an action may destroy the last behaviour that did.
class SentenceEvaluator::MethodLookup {
public:
    explicit MethodLookup(Symbol name) : name(name) {}

    /// Null when the behaviour has no such method.
    const ZBehavior::ActionInfo* In(const ZBehavior& behavior) {
        if (behavior.Methods() != table.get()) {
            table = behavior.SharedMethods();
            found = table ? table->Find(name) : nullptr;
        }
        return found;
    }

private:
    Symbol name;
    std::shared_ptr<const ZBehavior::MethodTable> table;
    const ZBehavior::ActionInfo* found = nullptr;
};

namespace {

/// True when the phrase is a condition and holds. Inlined, as a class pass runs it for each of thousands of members.
[[gnu::always_inline]] inline bool Invoke(EventBlockPhrase& phrase, ZBehavior& behavior,
                                          SentenceEvaluator::MethodLookup& method, const Value& argument) {
    const ZBehavior::ActionInfo* found = method.In(behavior);
    // Without the method, the behaviour says so in the log.
    const std::optional<bool> answer =
        found ? behavior.InvokeMethod(*found, argument) : behavior.InvokeMethod(phrase.methodName, argument);
    const bool holds = answer.value_or(false);
    if (phrase.eventType != EventType::Condition)
        return false;
    phrase.results.push_back(holds);
    return holds;
}

} // namespace

void SentenceEvaluator::Evaluate(const EventSentence& sentence) {
    ResetAffectedObjects();
    ResetSelectedObjects();
    values.clear();
    recorded.clear();
    conditionClass = parameterClass = {};
    blocks.assign(sentence.conditions.begin(), sentence.conditions.end());
    blocks.insert(blocks.end(), sentence.actions.begin(), sentence.actions.end());

    for (const auto& block : blocks) {
        EventBlockPhrase* phrase = block->AsPhrase();
        if (!phrase) {
            if (!ApplyOperator(*block->AsOperator()))
                return;
        } else if (phrase->eventType == EventType::Condition) {
            TestCondition(*phrase);
        } else if (values.empty() || values.back()) {
            DoAction(*phrase);
        }
    }
}

bool SentenceEvaluator::ApplyOperator(const EventBlockLogicalOp& op) {
    if (values.empty())
        return false;
    const bool latest = values.back();
    values.pop_back();
    if (op.logicalOperator == LogicalOperator::Else)
        return !latest;

    if (values.empty())
        values.push_back(latest);
    else
        values.back() = op.CalculateLogicalOperation(values.back(), latest);
    CombineGroupSelection(std::exchange(conditionClass, {}), op);
    CombineGroupSelection(std::exchange(parameterClass, {}), op);
    return true;
}

void SentenceEvaluator::TestCondition(EventBlockPhrase& phrase) {
    Run(phrase);
    if (phrase.groupEvent && !phrase.groupName.Empty())
        recorded.push_back({conditionClass = phrase.groupName, &phrase.results});
    if (phrase.parameterGroupEvent && !phrase.parameterGroupName.Empty())
        recorded.push_back({parameterClass = phrase.parameterGroupName, &phrase.results});
    values.push_back(std::ranges::find(phrase.results, true) != phrase.results.end());
}

void SentenceEvaluator::DoAction(EventBlockPhrase& phrase) {
    if (phrase.affectedSelectionEvent)
        Select(phrase.groupName);
    if (phrase.parameterSelectionGroup)
        Select(phrase.parameterGroupName);
    Run(phrase);
}

EventBlockPhrase::Results* SentenceEvaluator::TakeResults(Symbol className) {
    const auto latest = std::ranges::find(recorded.rbegin(), recorded.rend(), className, &RecordedResults::className);
    if (latest == recorded.rend())
        return nullptr;
    EventBlockPhrase::Results* results = latest->results;
    recorded.erase(std::next(latest).base());
    return results;
}

void SentenceEvaluator::CombineGroupSelection(Symbol className, const EventBlockLogicalOp& op) {
    if (std::ranges::count(recorded, className, &RecordedResults::className) < 2)
        return;
    auto& latest = *TakeResults(className);
    const auto& earlier = *TakeResults(className);
    for (std::size_t i = 0; i < std::min(latest.size(), earlier.size()); ++i)
        latest[i] = op.CalculateLogicalOperation(latest[i], earlier[i]);
    recorded.push_back({className, &latest});
}

void SentenceEvaluator::Select(Symbol className) {
    const EventBlockPhrase::Results* results = TakeResults(className);
    if (!results)
        return;
    ResetSelectedObjects();
    // A member is read only when its condition held, as most often few do.
    const std::span<const Handle<ZSceneObject>> all = MembersOf(className);
    for (std::size_t i = 0; i < std::min(all.size(), results->size()); ++i) {
        if (ZSceneObject* object = (*results)[i] ? IfActive(all[i]) : nullptr)
            AddSelectedObject(className, *object);
    }
}

void SentenceEvaluator::Run(EventBlockPhrase& phrase) {
    phrase.results.clear();
    if (phrase.groupEvent)
        RunOnClass(phrase);
    else if (phrase.affectedObjectEvent)
        RunOnEach(phrase, GetAffectedObjects(phrase.groupName));
    else if (phrase.affectedSelectionEvent)
        RunOnEach(phrase, GetSelectedObjects(phrase.groupName));
    else
        RunOnSingle(phrase);
}

void SentenceEvaluator::RunOnClass(EventBlockPhrase& phrase) {
    // Pooled copies are members too, and one that this action wakes must not get a turn of its own. Each member is
    // read once: a class may have thousands.
    const std::span<const Handle<ZSceneObject>> all = MembersOf(phrase.groupName);
    members.assign(all.begin(), all.end());
    const std::uint64_t activations = Node::Activations();
    CollectClassArguments(phrase);
    const Value argument = phrase.FirstParameter();
    // A condition answers at each member's place in the class, which is where `Select` looks.
    const bool answersInPlace = phrase.eventType == EventType::Condition && !phrase.parameterGroupEvent;
    MethodLookup method(phrase.methodName);

    for (std::size_t i = 0; i < members.size(); ++i) {
        // The members lie far apart, and each would wait for its memory in turn: ask for that of those ahead, in two
        // stages, so that no request waits on another. Far ahead, the handle's slot and the object, which the list
        // itself locates; nearer, the node and the behaviour, which the object, by then at hand, locates.
        constexpr std::size_t Ahead = 4;
        if (i + 2 * Ahead < members.size())
            members[i + 2 * Ahead].Prefetch();
        if (const ZSceneObject* next = i + Ahead < members.size() ? members[i + Ahead].Get() : nullptr)
            next->Prefetch();

        ZSceneObject* object = IfActiveSince(members[i], activations);
        ZBehavior* behavior = object ? object->GetBehaviorByName(phrase.behaviorName) : nullptr;
        if (!behavior) {
            if (answersInPlace)
                phrase.results.push_back(false);
            continue;
        }
        if (phrase.parameterGroupEvent)
            InvokeWithEachArgument(phrase, *behavior, method, object);
        else if (Invoke(phrase, *behavior, method, argument))
            AddAffectedObject(phrase.groupName, *object);
    }
}

void SentenceEvaluator::RunOnEach(EventBlockPhrase& phrase, std::span<const Handle<ZSceneObject>> targets) {
    const std::optional<Value> argument = SingleArgument(phrase);
    if (!argument)
        return;
    MethodLookup method(phrase.methodName);
    for (ZSceneObject* object : targets) {
        if (ZBehavior* behavior = object ? object->GetBehaviorByName(phrase.behaviorName) : nullptr)
            Invoke(phrase, *behavior, method, *argument);
    }
}

void SentenceEvaluator::RunOnSingle(EventBlockPhrase& phrase) {
    ZObject* object = phrase.subscribedObject;
    ZBehavior* behavior = object ? object->GetBehaviorByName(phrase.behaviorName) : nullptr;
    if (!behavior)
        return;
    MethodLookup method(phrase.methodName);
    if (phrase.parameterGroupEvent) {
        CollectClassArguments(phrase);
        InvokeWithEachArgument(phrase, *behavior, method, nullptr);
    } else if (const std::optional<Value> argument = SingleArgument(phrase)) {
        Invoke(phrase, *behavior, method, *argument);
    }
}

void SentenceEvaluator::CollectClassArguments(const EventBlockPhrase& phrase) {
    arguments.clear();
    if (!phrase.parameterGroupEvent)
        return;
    for (const auto& member : MembersOf(phrase.parameterGroupName))
        arguments.emplace_back(member);
}

void SentenceEvaluator::InvokeWithEachArgument(EventBlockPhrase& phrase, ZBehavior& behavior, MethodLookup& method,
                                               ZSceneObject* member) {
    for (const Value& argument : arguments) {
        if (!behavior.IsAlive())
            return;
        if (!Invoke(phrase, behavior, method, argument))
            continue;
        if (member)
            AddAffectedObject(phrase.groupName, *member);
        if (auto* other = argument.AsObject<ZSceneObject>())
            AddAffectedObject(phrase.parameterGroupName, *other);
    }
}

std::optional<Value> SentenceEvaluator::SingleArgument(const EventBlockPhrase& phrase) const {
    if (!phrase.parameterAffectedGroup && !phrase.parameterSelectionGroup)
        return phrase.FirstParameter();
    const auto objects = phrase.parameterAffectedGroup ? GetAffectedObjects(phrase.parameterGroupName)
                                                       : GetSelectedObjects(phrase.parameterGroupName);
    if (objects.empty())
        return std::nullopt;
    return Value(objects.front());
}

} // namespace zavvo
