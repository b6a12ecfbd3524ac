#pragma once

#include "editor/events/ChipValue.h"

#include <QColor>
#include <QObject>
#include <QVariant>

namespace zavvo {

class PhraseUI;
struct ChipLook;

/// One chip of a row. While it is on, the picker offers what it may take.
class BlockUI final : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool shown READ IsShown NOTIFY changed)
    Q_PROPERTY(bool isOn READ IsOn NOTIFY changed)
    /// It holds a value, rather than asking for one.
    Q_PROPERTY(bool chosen MEMBER chosen NOTIFY changed)
    Q_PROPERTY(QString text READ Text NOTIFY changed)
    Q_PROPERTY(QString icon MEMBER icon NOTIFY changed)
    Q_PROPERTY(QVariant picture MEMBER picture NOTIFY changed)
    /// A colour, or undefined.
    Q_PROPERTY(QVariant tint MEMBER tint NOTIFY changed)

public:
    BlockUI(PhraseUI& phrase, BlockType blockType);

    /// Shows the chip as asking for a value, whatever the phrase holds.
    void Init();
    void UpdateValue(const ChipValue& value);
    /// Shows what the phrase holds. A chip that cannot be drawn keeps what it showed.
    void Refresh();

    bool IsShown() const { return shown; }
    void SetShown(bool value);
    bool IsOn() const { return isOn; }
    void SetOn(bool value);
    Q_INVOKABLE void Press();
    QString Text() const { return text; }

    PhraseUI& phrase;
    const BlockType blockType;

signals:
    void changed();

private:
    void Draw(const ChipLook& look, bool isChosen);

    bool shown = false;
    bool isOn = false;
    bool chosen = false;
    QString text;
    QString icon;
    QVariant picture;
    QVariant tint;
    /// Counts the looks, so that a picture which arrives for an earlier one is dropped.
    unsigned drawing = 0;
};

} // namespace zavvo
