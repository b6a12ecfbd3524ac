#pragma once

#include "ui/widgets/SelectableState.h"

namespace zavvo {

/// A number between two bounds. Its face is `Slider`.
class SliderState : public SelectableState {
    Q_OBJECT
    Q_PROPERTY(float value READ GetValue NOTIFY changed)
    Q_PROPERTY(float normalizedValue READ NormalizedValue NOTIFY changed)
    Q_PROPERTY(bool vertical READ IsVertical NOTIFY changed)
    Q_PROPERTY(bool reversed READ IsReversed NOTIFY changed)
    Q_PROPERTY(QString valueText READ ValueText NOTIFY changed)

public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    using SelectableState::SelectableState;

    float GetValue() const;
    void Set(float input, bool sendCallback = true);
    /// From 0 at the minimum to 1 at the maximum.
    float NormalizedValue() const;
    void SetNormalizedValue(float fraction);

    /// Changing one of these three applies the value again, with callbacks.
    float MinValue() const { return minValue; }
    void SetMinValue(float bound);
    float MaxValue() const { return maxValue; }
    void SetMaxValue(float bound);
    bool WholeNumbers() const { return wholeNumbers; }
    void SetWholeNumbers(bool whole);

    void SetDirection(Direction newDirection) { Change(direction, newDirection); }
    bool IsVertical() const { return direction == Direction::BottomToTop || direction == Direction::TopToBottom; }
    bool IsReversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }

    const QString& ValueText() const { return valueText; }
    void SetValueText(const QString& label) { Change(valueText, label); }

    /// What the pointer and the keyboard do. A positive `sign` is to the right, or up.
    Q_INVOKABLE void DragTo(float fraction);
    Q_INVOKABLE void EndDrag() { OnDragEnded(); }
    Q_INVOKABLE void Move(int sign);

    /// Rewrites the value text at each change, with the whole part of the value in place of "{0}".
    bool autoUpdateValueText = false;
    QString stringFormat = "{0}";

    Event<float> onValueChanged;
    /// Not for a press on the track without a drag.
    Event<> OnDragEnded;

private:
    Direction direction = Direction::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    float value = 0;
    QString valueText;
};

} // namespace zavvo
