/*
 * Copies a member of one component to a member of another whenever the source changes, and back
 * again if `TwoWay` is set. `Bind` looks both members up and copies once, and `OnFrame` then polls
 * them for changes until `Unbind`.
 */
#include "editor/inspector/binding/PropertyBinding.h"

#include "engine/values/Numbers.h"

#include <QRegularExpression>

namespace zavvo {
namespace {

// With 1.5, "{0:0.00} px" gives "1.50 px": the zeros after the point set the number of decimals.
// "{0:0}" has none, and "{0}" uses the plain form. Other braces make the result empty.
std::optional<std::string> Format(const std::string& format, float number) {
    static const QRegularExpression Form(R"(^([^{}]*)\{0(:0(?:\.(0+))?)?\}([^{}]*)$)");
    const QRegularExpressionMatch parts = Form.match(QString::fromStdString(format));
    if (!parts.hasMatch())
        return std::nullopt;
    const std::string digits =
        parts.hasCaptured(2) ? FormatFixed(number, static_cast<int>(parts.capturedLength(3))) : FormatFloat(number);
    return parts.captured(1).toStdString() + digits + parts.captured(4).toStdString();
}

} // namespace

void PropertyBinding::Bind() {
    if (IsBound() || !DataSource.IsValid() || !DataTarget.IsValid())
        return;
    sourceProperty = DataSource.GetProperty();
    targetProperty = DataTarget.GetProperty();
    Refresh();
}

void PropertyBinding::Unbind() {
    sourceProperty.reset();
    targetProperty.reset();
}

bool PropertyBinding::CanSynchronize() const {
    return DataSource.IsValid() && DataTarget.IsValid() && DataSource.GetMemberType() == DataTarget.GetMemberType();
}

void PropertyBinding::Refresh() {
    if (!IsBound())
        return;
    const Value value = sourceProperty->Get();
    const bool useFormatString =
        !FormatString.empty() && value.Is<float>() && targetProperty->PropertyType() == MemberAccessor::Type::Text;
    const std::optional<std::string> text = useFormatString ? Format(FormatString, value.ToFloat()) : std::nullopt;
    // Comes before the write to the target, so that a change which that write causes in the source
    // is noticed on the next frame.
    sourceProperty->ClearChangedFlag();
    targetProperty->Set(text ? Value(*text) : value);
    // The target has received the unformatted value by now. Disabling has to come last, since it
    // unbinds and so drops both properties.
    if (useFormatString && !text)
        SetEnabled(false);
}

void PropertyBinding::OnFrame() {
    if (!IsBound())
        return;
    if (sourceProperty->HasChanged()) {
        Refresh();
    } else if (TwoWay && targetProperty->HasChanged()) {
        // `Set` also clears the source's flag, so the next frame does not copy the value back over
        // the target.
        sourceProperty->Set(targetProperty->Get());
        targetProperty->ClearChangedFlag();
    }
}

} // namespace zavvo
