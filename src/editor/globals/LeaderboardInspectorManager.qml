import QtQuick
import QtQuick.Layouts
import Zavvo.Ui

Item {
    id: view

    required property var controller
    readonly property bool active: controller.activeToggle.isOn

    ScrollColumn {
        anchors.fill: parent
        spacing: Theme.gap

        Switch {
            objectName: "useLeaderboard"
            Layout.fillWidth: true
            font: Theme.strong
            text: qsTrId("lbl_world_use_leaderboard")
            widget: view.controller.activeToggle
        }
        WidgetRows {
            spacing: Theme.gap
            model: view.controller.rows
        }
        Paragraph {
            Layout.fillWidth: true
            Layout.topMargin: Theme.gap
            visible: view.active
            font: Theme.small
            color: Theme.soft
            text: qsTrId("dsc_world_leaderboard_on")
        }
    }
    EmptyHint {
        visible: !view.active
        glyph: "emoji_events"
        text: qsTrId("dsc_world_leaderboard_off")
    }
}
