import QtQuick
import Zavvo.Ui

Item {
    id: row

    required property var controller
    readonly property color accent: EventsLayout.accent(controller.isAction)
    readonly property int lineHeight: Theme.touch + Theme.gap
    readonly property bool edited: controller.blocks.some(block => block.isOn)
    readonly property bool joined: !controller.first && (controller.joined ?? false)

    implicitHeight: Math.max(lineHeight, chips.height)
    onEditedChanged: {
        if (edited)
            EventsLayout.editedRow = row;
    }

    Pressable {
        id: joint

        objectName: "operator"
        anchors.centerIn: word
        width: word.width
        visible: row.joined
        radius: height / 2
        tip: qsTrId("btn_and_or")
        onClicked: row.controller.ToggleOperator()
    }
    Pill {
        id: word

        y: Math.round((row.lineHeight - height) / 2)
        width: EventsLayout.wordWidth
        visible: row.controller.first || row.joined
        color: row.joined ? Theme.whenTint : row.accent
        border.color: Theme.when
        border.width: row.joined ? 1 : 0
        text: qsTrId(row.controller.isAction ? "lbl_event_do" : !row.joined ? "lbl_event_when" : row.controller.isOr ? "lbl_event_or" : "lbl_event_and")
    }
    Flow {
        id: chips

        x: EventsLayout.wordWidth + Theme.gap
        width: buttons.x - x
        spacing: Theme.gap

        Repeater {
            model: row.controller.blocks

            Chip {
                required property var modelData
                required property int index

                objectName: ["object", "category", "method", "parameter"][index]
                width: Math.min(implicitWidth, Theme.panelWidth)
                visible: modelData.shown
                selected: modelData.isOn
                accent: modelData.chosen ? row.accent : Theme.muted
                text: modelData.text
                textColor: modelData.chosen ? Theme.ink : Theme.soft
                iconPath: modelData.icon
                iconColor: modelData.tint ?? Qt.darker(accent, 1.4)
                picture: modelData.picture
                onClicked: modelData.Press()
            }
        }
    }
    Row {
        id: buttons

        anchors.right: parent.right
        y: (row.lineHeight - height) / 2

        Button {
            objectName: "add"
            kind: Button.Flat
            glyph: "add"
            iconColor: Theme.soft
            tip: qsTrId(row.controller.isAction ? "btn_add_action" : "btn_add_condition")
            onClicked: row.controller.AddPhrase()
        }
        Button {
            objectName: "remove"
            kind: Button.Flat
            glyph: "remove"
            iconColor: Theme.soft
            tip: qsTrId("btn_remove_row")
            onClicked: row.controller.RemovePhrase()
        }
    }
}
