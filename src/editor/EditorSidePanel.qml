import QtQuick
import Zavvo.Ui

// The card beside the stage. It places itself in a parent that is as large as the window.
Card {
    id: panel

    readonly property rect area: EditorLayout.panelArea(parent.width, parent.height)

    function report(shown) {
        const others = EditorLayout.sidePanels.filter(other => other && other !== panel);
        EditorLayout.sidePanels = shown ? others.concat(panel) : others;
    }

    objectName: "card"
    x: area.x
    y: area.y
    width: area.width
    height: area.height
    onVisibleChanged: report(visible)
    Component.onCompleted: report(visible)
    Component.onDestruction: report(false)
}
