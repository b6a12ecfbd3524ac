#pragma once

#include "engine/values/Symbol.h"
#include "engine/values/Value.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zavvo {

class ZBehavior;
class EventBlockLogicalOp;
class EventBlockPhrase;
class ZObject;
class ZProperty;

/// One piece of an event sentence: a phrase or an operator.
class EventBlock {
public:
    virtual ~EventBlock() = default;

    virtual std::string BlockText() const { return {}; }
    virtual bool IsValid() const = 0;
    virtual std::shared_ptr<EventBlock> Copy() const = 0;

    virtual EventBlockPhrase* AsPhrase() { return nullptr; }
    virtual EventBlockLogicalOp* AsOperator() { return nullptr; }
};

using EventBlocks = std::vector<std::shared_ptr<EventBlock>>;

/// A condition or an action: a target, one of its behaviours, a method of that, and at most one parameter.
class EventBlockPhrase final : public EventBlock {
public:
    enum class EventType { Condition, Action };

    /// One answer for each invocation of a condition.
    using Results = std::vector<char>;

    explicit EventBlockPhrase(EventType type = EventType::Condition) : eventType(type) {}

    /// Empties the phrase and makes it of this type.
    void Clear(EventType type);
    bool HasClassTarget() const { return groupEvent || affectedObjectEvent || affectedSelectionEvent; }
    bool HasClassParameter() const { return parameterGroupEvent || parameterAffectedGroup || parameterSelectionGroup; }
    /// The null value when there is none.
    const Value& FirstParameter() const;
    /// The method's description on the target, or on the first member of the target class; null when there is none.
    const ZProperty* Descriptor() const;
    /// The behaviour that `Descriptor` reads: the target's, or that of the first member of the target class.
    ZBehavior* DescribedBehavior() const;
    bool NeedParameter() const;
    /// Whether the object is the single target or the parameter.
    bool Mentions(const ZObject& object) const;

    /// Invokes the method on every target.
    Results& RunAction();

    bool IsValid() const override;
    std::shared_ptr<EventBlock> Copy() const override { return std::make_shared<EventBlockPhrase>(*this); }
    EventBlockPhrase* AsPhrase() override { return this; }

    /// The target, unless one of the three target flags is set.
    Handle<ZObject> subscribedObject;
    Symbol behaviorName;
    /// Where the editor offered the method; not used in play.
    Symbol categoryName;
    Symbol methodName;
    /// Absent until a value is chosen. A phrase read from a document always has a list, perhaps an empty one.
    std::optional<std::vector<Value>> parameters;

    /// The target is every member of this class, those for which a condition held, or those that the conditions and
    /// their operators select.
    Symbol groupName;
    bool groupEvent = false;
    bool affectedObjectEvent = false;
    bool affectedSelectionEvent = false;

    /// The parameter is each member of this class in turn, the first affected one, or the first selected one.
    Symbol parameterGroupName;
    bool parameterGroupEvent = false;
    bool parameterAffectedGroup = false;
    bool parameterSelectionGroup = false;

    EventType eventType;
    Results results;
};

/// Joins the two conditions before it.
class EventBlockLogicalOp final : public EventBlock {
public:
    enum class LogicalOperator { And, Or, Else };

    explicit EventBlockLogicalOp(LogicalOperator op = LogicalOperator::And) : logicalOperator(op) {}

    /// Any text but "And" and "Or" gives `Else`.
    static LogicalOperator Parse(std::string_view text);
    bool CalculateLogicalOperation(bool b1, bool b2) const {
        return logicalOperator == LogicalOperator::And ? b1 && b2 : b1 || b2;
    }

    std::string BlockText() const override;
    bool IsValid() const override { return true; }
    std::shared_ptr<EventBlock> Copy() const override { return std::make_shared<EventBlockLogicalOp>(*this); }
    EventBlockLogicalOp* AsOperator() override { return this; }

    LogicalOperator logicalOperator;
};

} // namespace zavvo
