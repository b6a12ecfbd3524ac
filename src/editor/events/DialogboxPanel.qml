import QtQuick
import QtQuick.Layouts
import Zavvo.Ui

Item {
    id: root

    required property var controller
    readonly property color accent: controller.isAction ? Theme.act : Theme.whenInk

    Connections {
        function onChanged() {
            grid.positionViewAtBeginning();
        }

        target: root.controller
    }
    Card {
        id: sheet

        // Its lower corners lie beyond the window's edge.
        readonly property int shownHeight: EventsLayout.pickerHeight(root.height)

        x: Math.round((root.width - width) / 2)
        y: root.height - shownHeight
        width: Math.min(root.width - 2 * EditorLayout.inset, EventsLayout.cardWidth + Theme.panelWidth)
        height: shownHeight + radius
        border.color: Theme.muted

        Heading {
            objectName: "question"
            x: Theme.wideMargin
            width: close.x - x
            height: Theme.bigTouch
            font: Theme.subheading
            text: qsTrId(root.controller.question)
        }
        CloseButton {
            id: close

            x: sheet.width - width - Theme.gap
            y: (Theme.bigTouch - height) / 2
            onClicked: root.controller.Close()
        }
        Item {
            id: well

            x: Theme.wideMargin
            y: Theme.bigTouch
            width: sheet.width - 2 * Theme.wideMargin + grid.spacing
            height: sheet.shownHeight - y

            ScrollGrid {
                id: grid

                readonly property real pitch: minimumItemWidth + spacing

                objectName: "items"
                x: Math.round((well.width - width) / 2)
                width: Math.min(well.width, Math.max(1, root.controller.items.count) * (pitch + Theme.gap))
                height: well.height
                minimumItemWidth: root.controller.keys ? Theme.touch + Theme.bigIcon : Theme.tileWidth + Theme.margin
                itemHeight: root.controller.keys ? Theme.touch : Theme.tileHeight + Theme.gap
                spacing: root.controller.keys ? Theme.gap : Theme.spacing
                model: root.controller.items
                delegate: root.controller.keys ? key : tile
            }
            EmptyHint {
                visible: grid.count === 0 && !root.controller.paramItem
                text: qsTrId("dsc_nothing_to_choose")
            }
            ScrollColumn {
                id: editor

                x: Math.round((well.width - grid.spacing - width - confirm.width - Theme.wideMargin) / 2)
                y: Math.round((well.height - Theme.margin - height) / 2)
                width: Math.min(Theme.panelWidth + Theme.touch, well.width - confirm.width - 2 * Theme.wideMargin)
                height: Math.min(implicitHeight, well.height - Theme.margin)
                visible: confirm.visible

                Face {
                    objectName: "widget"
                    Layout.fillWidth: true
                    of: root.controller.paramItem
                }
            }
            Button {
                id: confirm

                objectName: "ConfirmButton"
                x: editor.x + editor.width + Theme.wideMargin
                anchors.verticalCenter: editor.verticalCenter
                height: Theme.bigTouch
                visible: root.controller.paramItem !== null
                kind: Button.Go
                glyph: "check"
                text: qsTrId("btn_ok")
                confirms: true
                onClicked: {
                    // A field that is being typed in hands its value over when it loses the focus.
                    forceActiveFocus();
                    root.controller.Confirm();
                }
            }
        }
    }
    Component {
        id: tile

        Tile {
            required property var item

            width: grid.itemWidth
            height: grid.itemHeight
            text: item?.text ?? ""
            iconPath: item?.icon ?? ""
            iconColor: root.accent
            picture: item?.picture
            selected: item?.current ?? false
            onClicked: item?.Select()
        }
    }
    Component {
        id: key

        Button {
            required property var item
            readonly property bool arrow: item?.icon.endsWith("Arrow") ?? false

            width: grid.itemWidth
            height: grid.itemHeight
            horizontalPadding: 0
            text: arrow ? "" : item?.text ?? ""
            tip: arrow ? item?.text ?? "" : ""
            iconPath: arrow ? item?.icon ?? "" : ""
            selected: item?.current ?? false
            onClicked: item?.Select()
        }
    }
}
