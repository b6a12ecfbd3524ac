import QtQuick
import QtQuick.Layouts
import Zavvo.Ui

// The card along the top of the window, with its children in a row.
Card {
    default property alias content: row.data

    objectName: "editorBar"
    x: EditorLayout.inset
    y: EditorLayout.inset
    width: parent.width - 2 * EditorLayout.inset
    height: Theme.barHeight

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.margins: Theme.gap
        spacing: Theme.gap
    }
}
