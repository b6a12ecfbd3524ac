import QtQuick
import QtQuick.Layouts
import Zavvo.Ui

ScrollColumn {
    id: view

    required property var controller

    function revealStick() {
        if (stick.visible)
            contentY = Math.max(0, implicitHeight - height);
    }

    spacing: Theme.tight
    // In a short panel the stick would be below its edge.
    onImplicitHeightChanged: revealStick()
    onHeightChanged: revealStick()

    Switch {
        objectName: "portrait"
        Layout.fillWidth: true
        text: qsTrId("lbl_world_portrait")
        widget: view.controller.orientationToggle
    }
    Face {
        Layout.fillWidth: true
        of: view.controller.aspectToggle
    }
    RowLayout {
        spacing: Theme.gap

        Button {
            objectName: "seeMore"
            Layout.fillWidth: true
            horizontalPadding: Theme.gap
            glyph: "zoom_out"
            text: qsTrId("lbl_dsp_zoom_in")
            onClicked: view.controller.SeeMore()
        }
        Button {
            objectName: "lookCloser"
            Layout.fillWidth: true
            horizontalPadding: Theme.gap
            glyph: "zoom_in"
            text: qsTrId("lbl_dsp_zoom_out")
            onClicked: view.controller.LookCloser()
        }
    }
    Face {
        Layout.fillWidth: true
        Layout.topMargin: Theme.spacing
        of: view.controller.viewportVector
    }
    Switch {
        objectName: "moveCamera"
        Layout.fillWidth: true
        text: qsTrId("lbl_world_move_camera")
        widget: view.controller.editViewportToggle
    }
    Face {
        id: stick

        objectName: "cameraStick"
        Layout.alignment: Qt.AlignHCenter
        of: view.controller.viewportJoystick
    }
}
