import QtQuick
import Zavvo.Ui

Pressable {
    id: card
    required property var controller

    objectName: "card"
    text: controller.name
    color: Theme.paper
    radius: Theme.cardRadius
    borderColor: hovered ? Theme.brand : Theme.line
    borderWidth: hovered ? Theme.outline : 1
    padding: Theme.gap
    onClicked: controller.OnClick()

    contentItem: Item {
        Rectangle {
            width: parent.width
            height: words.y - Theme.gap
            radius: Theme.radius
            color: Theme.brandTint

            Spinner {
                anchors.centerIn: parent
                visible: card.controller.loading
            }
            Icon {
                anchors.centerIn: parent
                glyph: "sports_esports"
                size: Theme.bigIcon
                color: Theme.brand
                visible: cover.empty && !card.controller.loading
            }
            PictureView {
                id: cover
                objectName: "cover"
                anchors.fill: parent
                source: card.controller.previewImage
                crop: true
                radius: Theme.radius
            }
            Button {
                objectName: "authorOf"
                x: parent.width - width - Theme.gap
                y: Theme.gap
                kind: Button.Paper
                round: true
                glyph: "person"
                tip: qsTrId("btn_who_made_it")
                onClicked: card.controller.OnAuthorClick()
            }
        }
        Column {
            id: words
            x: Theme.gap
            y: parent.height - Theme.bigTouch + Theme.tight
            width: parent.width - 2 * Theme.gap
            spacing: Theme.tight

            Label {
                width: parent.width
                text: card.text
                font: Theme.subheading
            }
            Label {
                width: parent.width
                text: card.controller.description
                font: Theme.small
                color: Theme.soft
            }
        }
        Rectangle {
            objectName: "dimmed"
            x: -card.leftPadding
            y: -card.topPadding
            width: card.width
            height: card.height
            radius: card.radius
            color: Theme.veil
            visible: card.controller.coverImage
        }
    }
}
