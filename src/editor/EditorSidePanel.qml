import QtQuick
import Zavvo.Ui

// The card on the right of the stage. It places itself in a parent that is as large as the window.
Card {
    id: panel

    function report(shown) {
        const others = EditorLayout.sidePanels.filter(other => other && other !== panel);
        EditorLayout.sidePanels = shown ? others.concat(panel) : others;
    }

    x: parent.width - EditorLayout.sideWidth
    y: EditorLayout.top
    width: Theme.panelWidth
    height: parent.height - y - EditorLayout.inset
    onVisibleChanged: report(visible)
    Component.onCompleted: report(visible)
    Component.onDestruction: report(false)
}
