#pragma once

#include "editor/events/BlockUI.h"

#include <array>

namespace zavvo {

class EventSentenceUI;

/// One row of a card: a phrase as four chips.
class PhraseUI : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isAction READ IsAction CONSTANT)
    Q_PROPERTY(QList<QObject*> blocks READ Blocks CONSTANT)
    /// The first condition reads "when" and the first action "do".
    Q_PROPERTY(bool first MEMBER first NOTIFY changed)

public:
    virtual bool IsAction() const = 0;
    /// The row's two buttons: another row of its kind, and away with this one.
    Q_INVOKABLE virtual void AddPhrase() = 0;
    Q_INVOKABLE virtual void RemovePhrase() = 0;

    BlockUI& Block(BlockType type) const { return *blocks[static_cast<std::size_t>(type)]; }
    QList<QObject*> Blocks() const { return {blocks.begin(), blocks.end()}; }
    void SetFirst(bool value);

    /// After `block` got a value: empties what followed it, and shows the chip to fill next. Null when that was all.
    BlockUI* NextBlock(const BlockUI& block);
    /// The phrase stays in its sentence, empty.
    void Reset();
    void SwitchChipsOff();

    EventSentenceUI& sentence;
    const std::shared_ptr<EventBlockPhrase> phrase;

signals:
    void changed();

protected:
    PhraseUI(EventSentenceUI& sentence, std::shared_ptr<EventBlockPhrase> phrase);

private:
    void RefreshPhraseBoxesHiddenState();
    void EmptyFrom(BlockType type);

    std::array<BlockUI*, 4> blocks{};
    bool first = false;
};

class ConditionUI final : public PhraseUI {
    Q_OBJECT
    Q_PROPERTY(bool joined READ IsJoined NOTIFY logicChanged)
    Q_PROPERTY(bool isOr READ IsOr NOTIFY logicChanged)

public:
    ConditionUI(EventSentenceUI& sentence, std::shared_ptr<EventBlockPhrase> phrase,
                std::shared_ptr<EventBlockLogicalOp> logicOpBlock)
        : PhraseUI(sentence, std::move(phrase)), logicOpBlock(std::move(logicOpBlock)) {}

    bool IsAction() const override { return false; }
    void AddPhrase() override;
    void RemovePhrase() override;

    bool IsJoined() const { return logicOpBlock != nullptr; }
    /// Also for a stored Else, which stays what it is until the user clicks.
    bool IsOr() const;
    Q_INVOKABLE void ToggleOperator();
    /// Takes the row's operator out of the sentence.
    void DropOperator();

signals:
    void logicChanged();

private:
    /// Joins the phrase to the conditions before it, and follows it in the sentence's list.
    std::shared_ptr<EventBlockLogicalOp> logicOpBlock;
};

class ActionUI final : public PhraseUI {
    Q_OBJECT

public:
    ActionUI(EventSentenceUI& sentence, std::shared_ptr<EventBlockPhrase> phrase)
        : PhraseUI(sentence, std::move(phrase)) {}

    bool IsAction() const override { return true; }
    void AddPhrase() override;
    void RemovePhrase() override;
};

} // namespace zavvo
