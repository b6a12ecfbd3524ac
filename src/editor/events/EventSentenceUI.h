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
    Q_PROPERTY(zavvo::ObjectList* conditions MEMBER conditions CONSTANT)
    Q_PROPERTY(zavvo::ObjectList* actions MEMBER actions CONSTANT)
    Service<AudioManager> audio;

public:
    EventSentenceUI(std::shared_ptr<EventSentence> sentence, QObject* parent);

    /// Shows another sentence, and gives it an empty condition or action if it has none.
    void Init(std::shared_ptr<EventSentence> sentence);
    EventSentence& Sentence() const { return *eventSentence; }

    ConditionUI& Condition(int index) const;
    ActionUI& Action(int index) const;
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
    std::shared_ptr<EventSentence> eventSentence;
    ObjectList* conditions = new ObjectList(this);
    ObjectList* actions = new ObjectList(this);
    bool renamed = false;
};

} // namespace zavvo
