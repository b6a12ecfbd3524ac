import QtQuick
import QtQuick.Layouts
import Zavvo.Ui

Item {
    id: view

    required property var controller

    ScrollColumn {
        anchors.fill: parent
        spacing: Theme.tight

        Switch {
            objectName: "usePhysics"
            Layout.fillWidth: true
            font: Theme.strong
            text: qsTrId("lbl_use_physics")
            widget: view.controller.activeToggle
        }
        WidgetRows {
            model: view.controller.rows
        }
    }
    EmptyHint {
        visible: view.controller.rows.count === 0
        glyph: "fitness_center"
        text: qsTrId(view.controller.activeToggle.interactable ? "dsc_physics_off" : "dsc_member_of_group")
    }
}
