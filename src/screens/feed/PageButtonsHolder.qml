import QtQuick
import Zavvo.Ui

Row {
    id: root
    required property var controller
    readonly property bool grouped: controller.groupCount > 1

    spacing: Theme.gap

    component Step: Button {
        kind: Button.Paper
    }

    Step {
        objectName: "firstPages"
        glyph: "first_page"
        tip: qsTrId("btn_first_pages")
        visible: root.controller.groupCount > 2
        enabled: root.controller.currGroup > 0
        onClicked: root.controller.FirstGroup()
    }
    Step {
        objectName: "earlierPages"
        glyph: "chevron_left"
        tip: qsTrId("btn_earlier_pages")
        visible: root.grouped
        enabled: root.controller.currGroup > 0
        onClicked: root.controller.PrevGroup()
    }
    Repeater {
        model: root.controller.pages

        Step {
            required property int modelData

            objectName: "page" + modelData
            horizontalPadding: 0
            text: modelData
            selected: modelData === root.controller.currentPageNum
            onClicked: root.controller.Choose(modelData)
        }
    }
    Step {
        objectName: "laterPages"
        glyph: "chevron_right"
        tip: qsTrId("btn_later_pages")
        visible: root.grouped
        enabled: root.controller.currGroup < root.controller.groupCount - 1
        onClicked: root.controller.NextGroup()
    }
    Step {
        objectName: "lastPages"
        glyph: "last_page"
        tip: qsTrId("btn_last_pages")
        visible: root.controller.groupCount > 2
        enabled: root.controller.currGroup < root.controller.groupCount - 1
        onClicked: root.controller.LastGroup()
    }
}
