import QtQuick
import QtQuick.Layouts
import Zavvo.Ui

Item {
    id: blocker

    required property var controller

    Scrim {
    }

    DialogFrame {
        anchors.fill: parent
        title: qsTrId("lbl_uploading_progress") + " " + blocker.controller.percent + "%"
        glyph: "cloud_upload"
        closable: false

        ProgressBar {
            Layout.fillWidth: true
            value: blocker.controller.percent / 100
        }
    }
}
