/*
 * Builds a pane in the current ScreenStack on the first refresh that finds the node active, and
 * from then on just shows or hides it. A depth set before the pane exists is handed over when it
 * is built.
 */
#include "ui/stack/Panel.h"

#include "ui/stack/Face.h"
#include "ui/stack/ScreenStack.h"
#include "ui/windows/CanvasWindow.h"

namespace zavvo {

void Panel::Raise() {
    constexpr double TierDepth = 1e9;
    static double raisings = 0;
    // The third raise of all, in Chrome, gives 1e9 + 3, still below Windows at 2e9.
    depth = static_cast<int>(tier) * TierDepth + ++raisings;
    if (pane)
        pane->setZ(depth);
}

void Panel::Refresh() {
    if (!pane && controller && IsActiveAndEnabled() && ScreenStack::Current()) {
        QObject* window = GetNode().GetComponent<CanvasWindow>();
        pane = Face::Build("Pane", *controller, *ScreenStack::Current(),
                           {{"objectName", QString::fromStdString(GetNode().Name())},
                            {"window", QVariant::fromValue(window)},
                            {"z", depth}});
    }
    if (pane)
        pane->setVisible(IsActiveAndEnabled());
}

void Panel::OnDestroy() {
    Face::Discard(pane);
}

} // namespace zavvo
