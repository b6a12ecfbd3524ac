import QtQuick
import QtQuick.Layouts
import Zavvo.Ui

Item {
    id: view

    required property var controller
    readonly property bool empty: controller.hierarchyObjItems.count === 0

    ColumnLayout {
        anchors.fill: parent
        visible: !view.empty
        spacing: Theme.spacing

        Paragraph {
            Layout.fillWidth: true
            font: Theme.small
            color: Theme.soft
            text: qsTrId("dsc_world_hierarchy")
        }
        ScrollList {
            id: list

            Layout.fillWidth: true
            Layout.fillHeight: true
            model: view.controller.hierarchyObjItems

            delegate: Face {
                required property var item

                width: list.rowWidth
                height: Theme.touch
                of: item
            }
        }
        Button {
            objectName: "reveal"
            Layout.fillWidth: true
            kind: Button.Main
            glyph: "ads_click"
            text: qsTrId("btn_world_select")
            enabled: view.controller.hasChoice
            onClicked: view.controller.RevealSelected()
        }
    }
    EmptyHint {
        visible: view.empty
        glyph: "format_list_bulleted"
        text: qsTrId("dsc_world_no_objects")
    }
}
