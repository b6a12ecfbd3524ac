import QtQuick
import QtQuick.Layouts
import Zavvo.Ui

Banner {
    id: root

    required property var controller

    ColumnLayout {
        anchors.centerIn: parent
        spacing: Theme.margin

        PictureView {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: Theme.controlWidth
            implicitHeight: Theme.controlWidth
            source: root.controller.logo
        }
        Heading {
            Layout.alignment: Qt.AlignHCenter
            text: "Zavvo"
            font: Theme.display
            color: Theme.paper
        }
        LoaderDots {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.margin
            controller: root.controller.dots
            color: Theme.paper
        }
        Label {
            objectName: "loadingText"
            Layout.alignment: Qt.AlignHCenter
            text: qsTrId("lbl_loading")
            font: Theme.large
            color: Theme.paper
        }
    }
}
