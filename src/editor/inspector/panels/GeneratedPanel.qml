import QtQuick
import QtQuick.Layouts
import Zavvo.Ui

// A tab of generated rows, with its drop hint and its add button.
ColumnLayout {
    id: panel

    required property var controller
    property alias glyph: hint.glyph
    property string emptyText
    property alias addText: add.text

    spacing: Theme.spacing

    Rectangle {
        objectName: "dropHint"
        Layout.fillWidth: true
        implicitHeight: 2 * Theme.touch
        visible: panel.controller.dragPanelShown
        radius: Theme.radius
        color: Theme.brandTint
        border.color: Theme.brand
        border.width: Theme.outline

        Paragraph {
            anchors.fill: parent
            anchors.margins: Theme.gap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: Theme.brand
            text: qsTrId("dsc_drop_here")
        }
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        ScrollColumn {
            anchors.fill: parent

            WidgetRows {
                model: panel.controller.items
            }
        }
        EmptyHint {
            id: hint

            visible: panel.controller.items.count === 0
            text: panel.controller.canAdd ? panel.emptyText : qsTrId("dsc_member_of_group")
        }
    }
    Button {
        id: add

        objectName: "add"
        Layout.fillWidth: true
        kind: Button.Tinted
        glyph: "add"
        enabled: panel.controller.canAdd
        onClicked: panel.controller.Add()
    }
}
