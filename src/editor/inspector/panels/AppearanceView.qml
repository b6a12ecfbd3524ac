import QtQuick
import QtQuick.Layouts
import Zavvo.Ui

ScrollColumn {
    id: view

    required property var controller

    spacing: Theme.gap

    WidgetRows {
        model: view.controller.identity
    }
    RowLayout {
        Layout.topMargin: Theme.tight
        spacing: Theme.tight

        Repeater {
            model: ["position", "size", "turn"]

            Button {
                required property int index
                required property string modelData

                objectName: modelData
                Layout.fillWidth: true
                Layout.preferredWidth: Theme.touch
                horizontalPadding: Theme.tight
                kind: view.controller.translateView === index ? Button.Tinted : Button.Quiet
                text: qsTrId("lbl_pose_" + modelData)
                Accessible.checked: kind === Button.Tinted
                onClicked: view.controller.SetTranslateView(index)
            }
        }
    }
    WidgetRows {
        model: view.controller.pose
    }
    WidgetRows {
        model: view.controller.looks
    }
    Heading {
        Layout.fillWidth: true
        Layout.topMargin: Theme.gap
        font: Theme.subheading
        text: qsTrId("lbl_section_bumping")
    }
    WidgetRows {
        model: view.controller.bumping
    }
}
