/*
 * Orders panes by z and derives from that order what is drawn and what the keyboard reaches.
 * Changes to the panes only ask for a polish, and updatePolish then works out the hiding once for
 * all of them. Focus and key handling share PanesInReach, which ends at the frontmost scrim, so
 * both stop at the same pane.
 */
#include "ui/stack/ScreenStack.h"

#include "ui/stack/Panel.h"

#include <ranges>

#include <QMetaMethod>
#include <QQuickWindow>

namespace zavvo {
namespace {

QPointer<ScreenStack> current;

/// The last visible item, so the frontmost, whose property `flag` is true.
QQuickItem* FindFlagged(QQuickItem& item, const char* flag) {
    // An invisible item ends the search of its whole branch, so a flagged button in a hidden form
    // is not found.
    if (!item.isVisible())
        return nullptr;
    const QList<QQuickItem*> children = item.childItems();
    for (QQuickItem* child : children | std::views::reverse) {
        if (QQuickItem* found = FindFlagged(*child, flag))
            return found;
    }
    return item.property(flag).toBool() ? &item : nullptr;
}

bool HasScrim(QQuickItem& pane) {
    return FindFlagged(pane, "coversScreen") != nullptr;
}

} // namespace

ScreenStack* ScreenStack::Current() {
    return current;
}

void ScreenStack::componentComplete() {
    QQuickItem::componentComplete();
    // Panels enabled before this point found no stack and built nothing, so each is refreshed now
    // that there is one.
    current = this;
    for (Panel* panel : Node::FindComponents<Panel>())
        panel->Refresh();
}

void ScreenStack::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change != ItemChildAddedChange && change != ItemChildRemovedChange)
        return;
    QQuickItem* const pane = data.item;
    // The notify signal of `hidesBehind` is looked up at run time, and connecting a QMetaMethod
    // signal needs its slot as a QMetaMethod too.
    const QMetaMethod later = metaObject()->method(metaObject()->indexOfSlot("HideCoveredLater()"));
    if (change == ItemChildAddedChange) {
        const QMetaProperty hides = pane->metaObject()->property(pane->metaObject()->indexOfProperty("hidesBehind"));
        if (hides.hasNotifySignal())
            connect(pane, hides.notifySignal(), this, later);
        connect(pane, &QQuickItem::visibleChanged, this, &ScreenStack::HideCoveredLater);
        connect(pane, &QQuickItem::zChanged, this, &ScreenStack::HideCoveredLater);
    } else {
        disconnect(pane, nullptr, this, nullptr);
        // A pane that leaves while it is hidden would otherwise stay transparent under its next
        // parent.
        pane->setOpacity(1);
    }
    polish();
}

void ScreenStack::updatePolish() {
    const QList<QQuickItem*> panes = VisiblePanes();
    const auto front =
        std::ranges::find_if(panes, [](const QQuickItem* pane) { return pane->property("hidesBehind").toBool(); });
    const bool now = front != panes.end();
    // Opacity is used because it leaves isVisible true: hiding the pane would take it out of
    // VisiblePanes and fire visibleChanged, which asks for another polish. With panes at z 5, 7
    // and 9 and `hidesBehind` on 7, only the pane at 5 gets 0.
    for (QQuickItem* pane : childItems())
        pane->setOpacity(now && pane->z() < (*front)->z() ? 0 : 1);
    if (std::exchange(covered, now) != now)
        emit coveredChanged();
}

QList<QQuickItem*> ScreenStack::VisiblePanes() const {
    QList<QQuickItem*> panes = childItems();
    panes.removeIf([](const QQuickItem* pane) { return !pane->isVisible(); });
    std::ranges::sort(panes, std::greater(), &QQuickItem::z);
    return panes;
}

QList<QQuickItem*> ScreenStack::PanesInReach() const {
    QList<QQuickItem*> panes = VisiblePanes();
    const auto covering = std::ranges::find_if(panes, [](QQuickItem* pane) { return HasScrim(*pane); });
    // The pane with the scrim itself stays in reach. Of panes at z 9, 7 and 5 with a scrim in 7,
    // the list keeps 9 and 7, so a scrim can only be in its last entry.
    if (covering != panes.end())
        panes.erase(covering + 1, panes.end());
    return panes;
}

void ScreenStack::KeepFocusInReach(const QKeyEvent* tab) {
    QQuickItem* const focused = window()->activeFocusItem();
    // Focus outside the stack is none of its concern and stays where it is.
    if (!focused || !isAncestorOf(focused))
        return;
    const QList<QQuickItem*> panes = PanesInReach();
    const auto inReach = [&](const QQuickItem* item) {
        return item->isVisible() &&
               std::ranges::any_of(panes, [&](const QQuickItem* pane) { return pane->isAncestorOf(item); });
    };
    if (inReach(focused))
        return;
    if (tab) {
        const bool forward = tab->key() == Qt::Key_Tab && !tab->modifiers().testFlag(Qt::ShiftModifier);
        // The focus chain is a ring, so the visited items are remembered to end the walk when
        // nothing in it can be reached.
        QSet<QQuickItem*> passed;
        for (QQuickItem* item = focused; item && !passed.contains(item); item = item->nextItemInFocusChain(forward)) {
            if (inReach(item))
                return item->forceActiveFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            passed.insert(item);
        }
    }
    // Without Tab, or with no control to go on to, the stack takes the focus itself, so that keys
    // no longer go to the control out of reach.
    forceActiveFocus();
}

bool ScreenStack::Claim(const QKeyEvent& key) {
    const bool escape = key.key() == Qt::Key_Escape;
    const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    QQuickItem* const focused = window()->activeFocusItem();
    const QList<QQuickItem*> panes = PanesInReach();
    for (QQuickItem* pane : panes) {
        // Other keys and repeats press no button, but still go to the last line, where a scrim
        // claims them.
        if (!(escape || enter) || key.isAutoRepeat())
            break;
        // Enter in a field confirms that field's own form, and no other.
        if (enter && focused && isAncestorOf(focused) && !pane->isAncestorOf(focused))
            continue;
        if (QQuickItem* button = FindFlagged(*pane, escape ? "cancels" : "confirms")) {
            // A disabled button still uses up the key, so Escape does not fall through to a pane
            // behind it.
            if (button->isEnabled())
                QMetaObject::invokeMethod(button, "clicked");
            return true;
        }
    }
    return !panes.empty() && HasScrim(*panes.back());
}

} // namespace zavvo
