import QtQuick
import QtQuick.Layouts

Card {
    id: root

    required property var controller
    property bool closable: false

    objectName: "leaderboard"
    raised: false

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.spacing
        spacing: Theme.tight

        RowLayout {
            Heading {
                Layout.fillWidth: true
                Layout.leftMargin: Theme.gap
                Layout.minimumHeight: Theme.touch
                text: qsTrId("lbl_top_scores")
            }
            CloseButton {
                visible: root.closable
                onClicked: root.controller.ShowWindow()
            }
        }
        ScrollList {
            id: list

            Layout.fillWidth: true
            Layout.fillHeight: true
            model: root.controller.items

            delegate: LeaderboardItem {
                required property int index
                required property var modelData

                objectName: "row" + (index + 1)
                width: list.rowWidth
                entry: modelData
            }
        }
        Repeater {
            model: root.controller.footerItem ? [root.controller.footerItem] : []

            LeaderboardItem {
                required property var modelData

                objectName: "footer"
                Layout.fillWidth: true
                entry: modelData
                defaultColor: Theme.mist
            }
        }
    }
}
