import QtQuick
import QtQuick.Layouts
import Zavvo.Ui

// The box in which an upload tab shows its picture, or a hint while it has none.
Rectangle {
    property var tab
    property alias glyph: hint.glyph
    property alias hint: hint.text

    Layout.fillWidth: true
    implicitHeight: 300
    radius: Theme.radius
    color: Theme.mist

    PictureView {
        objectName: "preview"
        anchors.centerIn: parent
        width: parent.height
        height: parent.height
        source: parent.tab.picture
    }

    EmptyHint {
        id: hint

        visible: !parent.tab.hasFile
    }
}
