import QtQuick
import Zavvo.Ui

// Not a Card, whose shield would keep the wheel from the list.
Rectangle {
    id: card

    required property var controller

    implicitHeight: header.height + (controller.hidden ? 0 : body.height + Theme.margin)
    color: Theme.paper
    radius: Theme.cardRadius
    border.color: Theme.line

    // The shadow shows only below the card, so only its lowest part is drawn: a page of cards would blend a whole card's
    // area again for each.
    Rectangle {
        z: -1
        y: Math.max(Theme.tight - 1, card.height - 2 * card.radius)
        width: card.width
        height: card.height + Theme.tight - 1 - y
        radius: card.radius
        color: Theme.shadow
    }
    Row {
        id: header

        padding: Theme.tight
        rightPadding: Theme.gap

        Button {
            objectName: "collapse"
            kind: Button.Flat
            glyph: card.controller.hidden ? "chevron_right" : "expand_more"
            tip: qsTrId(card.controller.hidden ? "btn_open_event" : "btn_collapse_event")
            onClicked: card.controller.HideSentence()
        }
        TextField {
            objectName: "name"
            width: card.width - 3 * Theme.touch - header.leftPadding - header.rightPadding
            leftPadding: Theme.gap
            font: Theme.face(Theme.large.family, Theme.large.pixelSize, Theme.strong.weight)
            text: card.controller.name
            placeholderText: qsTrId("lbl_event_name")
            background.visible: hovered || activeFocus
            onTextEdited: card.controller.UpdateName(text)
            onEditingFinished: card.controller.FinishName()
            onAccepted: focus = false
        }
        Button {
            objectName: "duplicate"
            kind: Button.Flat
            glyph: "content_copy"
            iconColor: Theme.soft
            tip: qsTrId("btn_duplicate_event")
            onClicked: card.controller.DuplicateEvent()
        }
        Button {
            objectName: "delete"
            kind: Button.Flat
            glyph: "delete_outline"
            iconColor: Theme.soft
            tip: qsTrId("btn_delete")
            onClicked: card.controller.RemoveSelf()
        }
    }
    Column {
        id: body

        x: Theme.margin
        y: header.height
        width: card.width - Theme.margin - Theme.gap
        spacing: Theme.gap
        visible: !card.controller.hidden

        Repeater {
            delegate: row
            model: card.controller.hidden ? null : card.controller.conditions
        }
        Repeater {
            delegate: row
            model: card.controller.hidden ? null : card.controller.actions
        }
    }

    Component {
        id: row

        Face {
            required property var item
            required property int index

            objectName: (item?.isAction ? "action" : "condition") + index
            width: body.width
            height: implicitHeight
            of: item
        }
    }
}
