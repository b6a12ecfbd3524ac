import QtQuick
import QtQuick.Layouts
import Zavvo.Ui

Item {
    id: inspector

    required property var controller
    readonly property bool open: controller.openTab >= 0
    readonly property var tabNames: ["appearance", "physics", "behaviors", "effects", "classes", "sounds"]
    readonly property var tabGlyphs: ["palette", "fitness_center", "extension", "auto_awesome", "category", "volume_up"]

    EditorSidePanel {
        height: inspector.open ? area.height : tabs.y + tabs.height + Theme.spacing

        RowLayout {
            id: header

            x: Theme.margin
            y: Theme.spacing
            width: parent.width - x - Theme.spacing
            spacing: Theme.spacing

            Item {
                implicitWidth: Theme.bigIcon
                implicitHeight: Theme.bigIcon

                // Plain shapes are white.
                Rectangle {
                    anchors.fill: parent
                    anchors.margins: -Theme.outline
                    radius: Theme.radius
                    color: Theme.desk
                }
                PictureView {
                    id: picture

                    anchors.fill: parent
                    anchors.margins: Theme.outline
                    source: inspector.controller.picture
                }
                Icon {
                    anchors.centerIn: parent
                    visible: picture.empty
                    glyph: "widgets"
                    color: Theme.brand
                }
            }
            Heading {
                objectName: "objectName"
                Layout.fillWidth: true
                text: inspector.controller.title
            }
            CloseButton {
                onClicked: inspector.controller.Close()
            }
        }
        Row {
            id: tabs

            anchors.horizontalCenter: parent.horizontalCenter
            y: header.y + header.height + Theme.spacing
            spacing: Theme.tight

            Repeater {
                model: inspector.controller.tabs

                Button {
                    required property int index
                    required property var item

                    objectName: inspector.tabNames[index]
                    widget: item
                    glyph: inspector.tabGlyphs[index]
                    iconColor: selected ? Theme.paper : Theme.soft
                    tip: qsTrId("lbl_tab_" + objectName)
                    Accessible.role: Accessible.PageTab
                }
            }
        }
        Heading {
            id: heading

            x: Theme.margin
            y: tabs.y + tabs.height + Theme.margin
            width: parent.width - 2 * x
            visible: inspector.open
            font: Theme.subheading
            text: inspector.open ? qsTrId("lbl_tab_" + inspector.tabNames[inspector.controller.openTab]) : ""
        }
        Face {
            objectName: "view"
            x: Theme.margin
            y: heading.y + heading.height + Theme.spacing
            width: heading.width
            height: Math.max(0, parent.height - y - Theme.margin)
            of: inspector.controller.view
        }
    }
}
