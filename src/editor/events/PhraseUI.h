#pragma once

#include "editor/events/ZBlockUI.h"

#include <array>

namespace zavvo {

class ZEventSentenceUI;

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

    ZBlockUI& Block(BlockType type) const { return *blocks[static_cast<std::size_t>(type)]; }
    QList<QObject*> Blocks() const { return {blocks.begin(), blocks.end()}; }
    void SetFirst(bool value);

    /// After `block` got a value: empties what followed it, and shows the chip to fill next. Null when that was all.
    ZBlockUI* NextBlock(const ZBlockUI& block);
    /// The phrase stays in its sentence, empty.
    void Reset();
    void SwitchChipsOff();

    ZEventSentenceUI& sentence;
    const std::shared_ptr<ZEventBlockPhrase> phrase;

signals:
    void changed();

protected:
    PhraseUI(ZEventSentenceUI& sentence, std::shared_ptr<ZEventBlockPhrase> phrase);

private:
    void RefreshPhraseBoxesHiddenState();
    void RefreshPhraseBoxesText();
    void EmptyFrom(BlockType type);

    std::array<ZBlockUI*, 4> blocks{};
    bool first = false;
};

class ZConditionUI final : public PhraseUI {
    Q_OBJECT
    Q_PROPERTY(bool joined READ IsJoined NOTIFY logicChanged)
    Q_PROPERTY(bool isOr READ IsOr NOTIFY logicChanged)

public:
    ZConditionUI(ZEventSentenceUI& sentence, std::shared_ptr<ZEventBlockPhrase> phrase,
                 std::shared_ptr<ZEventBlockLogicalOp> logicOpBlock)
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
    std::shared_ptr<ZEventBlockLogicalOp> logicOpBlock;
};

class ZActionUI final : public PhraseUI {
    Q_OBJECT

public:
    ZActionUI(ZEventSentenceUI& sentence, std::shared_ptr<ZEventBlockPhrase> phrase)
        : PhraseUI(sentence, std::move(phrase)) {}

    bool IsAction() const override { return true; }
    void AddPhrase() override;
    void RemovePhrase() override;
};

} // namespace zavvo
