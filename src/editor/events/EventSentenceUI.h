#pragma once

#include "runtime/events/EventSentence.h"
#include "runtime/infra/Singletons.h"
#include "ui/stack/ObjectList.h"

namespace zavvo {

class AudioManager;

class PhraseUI;
class ActionUI;
class ConditionUI;

/// The card of one sentence, which it edits in place. It always has a condition row and an action row.
class EventSentenceUI final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString name READ Name NOTIFY changed)
    Q_PROPERTY(bool hidden READ IsHidden NOTIFY changed)
    /// The rows are made when they are first asked for, so that a card that has not been shown costs little.
    Q_PROPERTY(zavvo::ObjectList* conditions READ Conditions CONSTANT)
    Q_PROPERTY(zavvo::ObjectList* actions READ Actions CONSTANT)
    Service<AudioManager> audio;

public:
    EventSentenceUI(std::shared_ptr<EventSentence> sentence, QObject* parent);

    /// Shows another sentence, and gives it an empty condition or action if it has none.
    void Init(std::shared_ptr<EventSentence> sentence);
    EventSentence& Sentence() const { return *eventSentence; }

    ObjectList* Conditions();
    ObjectList* Actions();
    ConditionUI& Condition(int index);
    ActionUI& Action(int index);
    void AddCondition();
    void AddAction();
    /// The only row of its kind is emptied instead.
    void RemoveCondition(ConditionUI& condition);
    void RemoveAction(ActionUI& action);
    void SwitchChipsOff();

    QString Name() const { return QString::fromStdString(eventSentence->name); }
    /// Each letter typed. The name is one undo step, once the typing is over.
    Q_INVOKABLE void UpdateName(const QString& name);
    Q_INVOKABLE void FinishName();

    bool IsHidden() const { return eventSentence->isHidden; }
    void SetHidden(bool hidden);
    /// The card's own button, which is an undo step.
    Q_INVOKABLE void HideSentence();

    Q_INVOKABLE void DuplicateEvent();
    /// Asks first.
    Q_INVOKABLE void RemoveSelf();
    void ConfirmRemove();

signals:
    void changed();

private:
    void MakeRows();

    std::shared_ptr<EventSentence> eventSentence;
    ObjectList* conditions = new ObjectList(this);
    ObjectList* actions = new ObjectList(this);
    bool rowsMade = false;
    bool renamed = false;
};

} // namespace zavvo
