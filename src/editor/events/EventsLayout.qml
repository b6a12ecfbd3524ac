pragma Singleton
import QtQuick
import Zavvo.Ui

// What the event editor's page, its rows and its picker have to agree on.
QtObject {
    readonly property int cardWidth: 3 * Theme.panelWidth
    // The column of "when", "and" and "do", wide enough for the longest of them, "QUANDO".
    readonly property int wordWidth: Theme.touch + Theme.wideMargin + 2 * Theme.gap
    // The row with the chip that was switched on last, which the page keeps above the picker.
    property Item editedRow: null

    function pickerHeight(windowHeight) {
        return Math.round(Math.min(0.48 * windowHeight, 5 * Theme.tileHeight));
    }

    function accent(isAction) {
        return isAction ? Theme.act : Theme.when;
    }
}
