import QtQuick
import QtQuick.Layouts
import Zavvo.Ui

Item {
    id: world

    required property var controller
    readonly property bool open: controller.openTab >= 0
    readonly property var tabNames: ["viewport", "scenes", "variables", "leaderboard", "hierarchy"]
    readonly property var tabGlyphs: ["videocam", "wallpaper", "calculate", "emoji_events", "format_list_bulleted"]

    EditorSidePanel {
        height: world.open ? area.height : tabs.y + tabs.height + Theme.spacing

        RowLayout {
            id: header

            x: Theme.margin
            y: Theme.spacing
            width: parent.width - x - Theme.spacing
            spacing: Theme.spacing

            Icon {
                glyph: "public"
                size: Theme.bigIcon
                color: Theme.brand
            }
            Heading {
                Layout.fillWidth: true
                text: qsTrId("btn_editor_world")
            }
            CloseButton {
                onClicked: world.controller.HideInspector()
            }
        }
        RowLayout {
            id: tabs

            x: Theme.margin
            y: header.y + header.height + Theme.spacing
            width: parent.width - 2 * x
            spacing: Theme.tight

            Repeater {
                model: world.controller.tabs

                Button {
                    required property int index
                    required property var item

                    objectName: world.tabNames[index]
                    Layout.fillWidth: true
                    widget: item
                    glyph: world.tabGlyphs[index]
                    iconColor: selected ? Theme.paper : Theme.soft
                    tip: qsTrId("lbl_world_" + objectName)
                    Accessible.role: Accessible.PageTab
                }
            }
        }
        Heading {
            id: heading

            x: tabs.x
            y: tabs.y + tabs.height + Theme.margin
            width: tabs.width
            visible: world.open
            font: Theme.subheading
            text: world.open ? qsTrId("lbl_world_" + world.tabNames[world.controller.openTab]) : ""
        }
        Face {
            objectName: "view"
            x: tabs.x
            y: heading.y + heading.height + Theme.spacing
            width: tabs.width
            height: Math.max(0, parent.height - y - Theme.margin)
            of: world.controller.view
        }
    }
}
