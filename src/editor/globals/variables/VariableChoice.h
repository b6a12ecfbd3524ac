#pragma once

#include "engine/scene/Component.h"
#include "ui/localization/Localization.h"
#include "ui/widgets/DropdownState.h"

namespace zavvo {

/// A titled drop-down in a variable's row, for a choice that is not the value of one property.
class VariableChoice final : public QObject, public Component {
    Q_OBJECT
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(zavvo::DropdownState* dropdown MEMBER dropdown CONSTANT)

public:
    /// Before its face is shown. The title and the options are keys of strings.
    void Init(const QString& faceName, std::string_view titleKey, const std::vector<std::string>& options) {
        name = faceName;
        title = Localized(titleKey);
        for (const std::string& key : options)
            dropdown->AddOptions(std::vector{Localization::GetString(key)});
        dropdown->onValueChanged.Subscribe(this, [this](int index) {
            if (!showing)
                chosen(index);
        });
    }
    void Show(int index) {
        showing = true;
        dropdown->SetValue(index);
        showing = false;
    }

    /// Only by the user.
    Event<int> chosen;

private:
    DropdownState* dropdown = new DropdownState(this);
    QString name;
    QString title;
    bool showing = false;
};

} // namespace zavvo
