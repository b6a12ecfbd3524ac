#pragma once

#include "runtime/events/EventSentence.h"
#include "runtime/events/ObjectSets.h"

namespace zavvo {

class ZBehavior;

/// Evaluates one sentence at a time: folds its conditions, works out which members of a class they affected and
/// selected, and runs its actions. An action may change anything meanwhile, the sentence itself included.
class SentenceEvaluator {
public:
    void Evaluate(const EventSentence& sentence);
    /// Invokes one phrase on its targets and fills its `results`.
    void Run(EventBlockPhrase& phrase);

    class MethodLookup;

    void AddAffectedObject(Symbol className, ZSceneObject& object) { affectedObjectGroups.Add(className, object); }
    auto GetAffectedObjects(Symbol className) const { return affectedObjectGroups.Get(className); }
    void ResetAffectedObjects() { affectedObjectGroups.Reset(); }
    void AddSelectedObject(Symbol className, ZSceneObject& object) { selectedObjectGroups.Add(className, object); }
    auto GetSelectedObjects(Symbol className) const { return selectedObjectGroups.Get(className); }
    void ResetSelectedObjects() { selectedObjectGroups.Reset(); }

private:
    /// The answers of a class condition, member by member.
    struct RecordedResults {
        Symbol className;
        EventBlockPhrase::Results* results;
    };

    /// False when the sentence ends here.
    bool ApplyOperator(const EventBlockLogicalOp& op);
    void TestCondition(EventBlockPhrase& phrase);
    void DoAction(EventBlockPhrase& phrase);

    /// Takes the latest list of that class off the record; null when there is none.
    EventBlockPhrase::Results* TakeResults(Symbol className);
    void CombineGroupSelection(Symbol className, const EventBlockLogicalOp& op);
    void Select(Symbol className);

    void RunOnClass(EventBlockPhrase& phrase);
    void RunOnEach(EventBlockPhrase& phrase, std::span<const Handle<ZSceneObject>> targets);
    void RunOnSingle(EventBlockPhrase& phrase);
    /// `member` is the behaviour's object when the target is a class.
    void InvokeWithEachArgument(EventBlockPhrase& phrase, ZBehavior& behavior, MethodLookup& method,
                                ZSceneObject* member);
    void CollectClassArguments(const EventBlockPhrase& phrase);
    /// The parameter's value, or its affected or selected object; nothing when there is no such object.
    std::optional<Value> SingleArgument(const EventBlockPhrase& phrase) const;

    ObjectSets affectedObjectGroups;
    ObjectSets selectedObjectGroups;

    std::vector<char> values;
    std::vector<RecordedResults> recorded;
    /// Of the class conditions since the last And or Or.
    Symbol conditionClass;
    Symbol parameterClass;

    /// Copies of what is being walked, since actions change the originals.
    EventBlocks blocks;
    std::vector<Handle<ZSceneObject>> members;
    std::vector<Value> arguments;
};

} // namespace zavvo
