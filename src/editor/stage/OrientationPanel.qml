import QtQuick
import QtQuick.Layouts
import Zavvo.Ui

DialogFrame {
    id: dialog

    required property var controller

    panel: controller
    title: qsTrId("lbl_editor_orientation")
    onDismissed: controller.OnButtonCancelClick()

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.margin

        Choice {
            objectName: "landscape"
            text: qsTrId("btn_editor_landscape")
            confirms: true
        }
        Choice {
            objectName: "portrait"
            text: qsTrId("btn_editor_portrait")
            portrait: true
        }
    }

    component Choice: Pressable {
        id: choice

        property bool portrait: false

        Layout.fillWidth: true
        Layout.preferredWidth: Theme.controlWidth
        implicitHeight: Theme.tileWidth + Theme.bigTouch + Theme.margin
        radius: Theme.cardRadius
        color: Theme.mist
        onClicked: dialog.controller.Choose(portrait)

        contentItem: Item {
            Rectangle {
                readonly property real shortSide: Math.round(Theme.tileWidth * 9 / 16)

                x: Math.round((parent.width - width) / 2)
                y: Theme.margin + Math.round((Theme.tileWidth - height) / 2)
                width: choice.portrait ? shortSide : Theme.tileWidth
                height: choice.portrait ? Theme.tileWidth : shortSide
                radius: Theme.gap
                color: Theme.brandTint
                border.color: Theme.brand
                border.width: Theme.outline

                Icon {
                    anchors.centerIn: parent
                    glyph: "landscape"
                    size: Theme.bigIcon
                    color: Theme.brand
                }
            }
            Label {
                y: parent.height - height
                width: parent.width
                height: Theme.bigTouch
                text: choice.text
                font: Theme.large
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
}
