#pragma once

#include "editor/inspector/widgets/PropertyItem.h"

namespace zavvo {

/// The widget for a property, or with `isEvent` for the parameter of a condition or action, bound and on a new node
/// under `parent`. Null for a kind that has none. Show it with `Face { of: widget }`, as wide as there is room for, and
/// destroy its node to be rid of it.
///
/// For a widget of a given class, bind `AddWidget<PropertyText>(parent)` with its `Init`.
PropertyItem* CreatePropertyWidget(const ZProperty& property, Node& parent, bool isEvent = false);

} // namespace zavvo
