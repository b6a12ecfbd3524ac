/*
 * Gives the tests of the world panel helpers that work it through the screen: opening it, picking
 * a list entry by its text, committing a typed value and undoing.
 */
#pragma once

#include "support/screen/EditorTest.h"

namespace zavvo {

class WorldTest : public EditorTest {
protected:
    /// The panel opens at "viewport".
    void Open(const QString& tab = {}) {
        ui.Click("world");
        ui.Settle();
        if (!tab.isEmpty())
            ui.Click("GlobalTabsPanel/" + tab);
    }
    void Choose(const QString& list, const QString& entry) {
        ui.Click(list);
        // Entries read "Item 0: name", so the position is searched; only 0 to 7 are tried.
        for (int index = 0; index < 8; ++index) {
            if (const QString item = QString("Item %1: %2").arg(index).arg(entry); ui.Shows(item)) {
                ui.Click(item);
                return ui.Settle();
            }
        }
        throw std::runtime_error("The list does not offer " + entry.toStdString());
    }
    void Enter(const QString& field, const QString& text) {
        ui.Fill(field, text);
        ui.Key(Qt::Key_Return);
    }
    void ClickUndo() {
        ui.Click("undo");
        ui.Step(2);
    }
};

} // namespace zavvo
