import QtQuick
import QtQuick.Layouts
import Zavvo.Ui

Item {
    id: row

    required property var controller
    default property alias buttons: extra.data
    property string glyph: "extension"

    objectName: "title " + controller.name
    implicitHeight: Theme.touch + Theme.tight

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: Theme.tight
        radius: Theme.radius
        color: Theme.mist

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: Theme.spacing
            spacing: 0

            Icon {
                objectName: "icon"
                path: IconTable.Has(row.controller.iconPath) ? row.controller.iconPath : ""
                glyph: path === "" ? row.glyph : IconTable.Glyph(path)
                color: Theme.brand
            }
            Label {
                Layout.fillWidth: true
                Layout.leftMargin: Theme.gap
                font: Theme.strong
                text: row.controller.title
            }
            Row {
                id: extra
            }
            Button {
                objectName: "delete"
                visible: row.controller.removable
                kind: Button.Flat
                glyph: "delete_outline"
                iconColor: hovered ? Theme.danger : Theme.soft
                tip: qsTrId("btn_delete")
                onClicked: row.controller.DeleteBehavior()
            }
        }
    }
}
