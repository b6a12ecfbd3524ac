pragma Singleton
import QtQuick
import Zavvo.Ui

// Where things sit in the editor: a bar along the top, side panels on the right, and the stage in the rest.
QtObject {
    // Between the window's edge and the cards, and between one card and the next.
    readonly property int inset: Theme.spacing
    // The first row of pixels under the bar that a panel may use.
    readonly property int top: 2 * inset + Theme.barHeight
    // What a side panel takes of the window's width.
    readonly property int sideWidth: Theme.panelWidth + inset
    // Those that show. They keep the list themselves.
    property var sidePanels: []
}
