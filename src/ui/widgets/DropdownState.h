#pragma once

#include "engine/render/Sprite.h"
#include "ui/widgets/SelectableState.h"

#include <QVariant>

namespace zavvo {

/// One of a list of options. Its face is `Dropdown`.
class DropdownState : public SelectableState {
    Q_OBJECT
    Q_PROPERTY(int value READ GetValue NOTIFY changed)
    Q_PROPERTY(QString captionText READ CaptionText NOTIFY changed)
    Q_PROPERTY(QVariant captionImage READ CaptionImage NOTIFY changed)
    Q_PROPERTY(bool shown READ IsShown NOTIFY changed)
    /// Each with `text` and, if it has one, `image`.
    Q_PROPERTY(QVariantList items READ Items NOTIFY optionsChanged)

public:
    struct OptionData {
        std::string text;
        SpritePtr image;
    };

    using SelectableState::SelectableState;

    const std::vector<OptionData>& Options() const { return options; }
    void SetOptions(std::vector<OptionData> list);
    void AddOptions(const std::vector<OptionData>& list);
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<SpritePtr>& images);
    void ClearOptions() { SetOptions({}); }

    int GetValue() const { return value; }
    /// Clamped to the options; does nothing while there are none.
    void SetValue(int index);

    QString CaptionText() const;
    QVariant CaptionImage() const;
    QVariantList Items() const;

    bool IsShown() const { return shown; }
    /// Does nothing just after the list has closed, so that a double click does not open it again.
    Q_INVOKABLE void Show();
    Q_INVOKABLE void Hide();
    /// What a click on an option does.
    Q_INVOKABLE void Select(int index);

    Event<int> onValueChanged;

signals:
    void optionsChanged();

private:
    const OptionData& ShownOption() const;
    void RefreshShownValue();

    std::vector<OptionData> options;
    int value = 0;
    bool shown = false;
    double closedUntil = 0;
};

} // namespace zavvo
