pragma Singleton
import QtQuick
import Zavvo.Ui

// Where things sit in the editor: a bar along the top, side panels on the right (in an upright window, across its
// lower half), and the stage in the rest.
QtObject {
    // Between the window's edge and the cards, and between one card and the next.
    readonly property int inset: Theme.spacing
    // The first row of pixels under the bar that a panel may use.
    readonly property int top: 2 * inset + Theme.barHeight
    // What a side panel takes of the width of a window that is not upright.
    readonly property int sideWidth: Theme.panelWidth + inset
    // Those that show. They keep the list themselves.
    property var sidePanels: []
    readonly property bool sidePanelShown: sidePanels.length > 0

    // The library's card in a window that is not upright: its column of kinds and two columns of entries.
    readonly property int libraryWidth: Theme.controlWidth + Theme.icon + Theme.tight + 2 * (Theme.cellWidth + Theme.cellGap + Theme.gap)

    // Where a side panel sits in a window of that size.
    function panelArea(width, height) {
        const upright = height > width;
        const x = upright ? inset : width - sideWidth;
        const y = upright ? Math.round(height / 2) : top;
        return Qt.rect(x, y, width - x - inset, height - y - inset);
    }

    // Where the library sits: like a side panel in an upright window, and else along the left.
    function libraryArea(width, height) {
        if (height > width)
            return panelArea(width, height);
        return Qt.rect(inset, top, Math.min(libraryWidth, width - 2 * inset), height - top - inset);
    }

    // What lies under the bar, beside or above a side panel if there is one.
    function freeArea(width, height, withPanel) {
        const panel = panelArea(width, height);
        const upright = height > width;
        return Qt.rect(0, top, withPanel && !upright ? panel.x : width, (withPanel && upright ? panel.y : height) - top);
    }

    // Where the stage is framed while the library is open alone in a window that is not upright: right of it.
    function besideLibrary(width, height) {
        const library = libraryArea(width, height);
        return Qt.rect(library.right, top, Math.max(0, width - library.right), height - top);
    }
}
