#pragma once

#include "editor/inspector/widgets/PropertyItem.h"

namespace zavvo {

/// A line of free text.
class PropertyText final : public PropertyItem {
    Q_OBJECT
    Q_PROPERTY(QString text MEMBER text NOTIFY changed)

public:
    Value GetValue() const override { return text.toStdString(); }
    /// A property declared as a number takes only what reads as one.
    Q_INVOKABLE void UpdateCallback(const QString& typed);
    /// Also shows what the behaviour made of the text, such as the old name in place of one that is taken.
    void SaveState() override;

private:
    void Bind() override;

    QString text;
    bool typing = false;
};

} // namespace zavvo
