import QtQuick
import QtQuick.Layouts
import Zavvo.Ui

DialogFrame {
    id: stickers

    required property var controller

    panel: controller
    title: qsTrId("lbl_sticker_find")
    glyph: "emoji_emotions"
    cardWidth: Theme.readingWidth
    busy: controller.fetching
    onDismissed: controller.ClosePanel()
    buttons: [
        Button {
            objectName: "loadMore"
            glyph: stickers.controller.failed ? "refresh" : "expand_more"
            text: qsTrId(stickers.controller.failed ? "btn_sticker_again" : "btn_sticker_more")
            visible: stickers.controller.canLoadMore
            onClicked: stickers.controller.LoadMore()
        },
        Button {
            objectName: "select"
            kind: Button.Main
            glyph: "check"
            text: qsTrId("btn_sticker_select")
            enabled: stickers.controller.selected !== null
            onClicked: stickers.controller.SelectGif()
        }
    ]

    TextField {
        objectName: "search"
        Layout.fillWidth: true
        round: true
        glyph: "search"
        placeholderText: qsTrId("lbl_sticker_search")
        text: stickers.controller.search
        onEditingFinished: stickers.controller.OnEndEdit(text)
    }

    Label {
        objectName: "searchResult"
        Layout.fillWidth: true
        text: stickers.controller.searchResultText
        color: Theme.soft
        visible: text !== ""
    }

    Item {
        Layout.fillWidth: true
        implicitHeight: 3 * grid.cellHeight

        ScrollGrid {
            id: grid

            readonly property bool nearEnd: contentY - originY >= 0.9 * (contentHeight - height)

            objectName: "stickerGrid"
            anchors.fill: parent
            minimumItemWidth: Theme.controlWidth
            itemHeight: Theme.tileWidth
            model: stickers.controller.cells

            delegate: Tile {
                required property var item

                objectName: "sticker"
                width: grid.itemWidth
                height: grid.itemHeight
                picture: item?.picture ?? null
                selected: stickers.controller.selected === item
                Accessible.name: qsTrId("btn_library_stickers")
                onClicked: stickers.controller.OnSelect(item)
            }
        }

        Timer {
            interval: Theme.quick
            repeat: true
            running: grid.nearEnd && stickers.controller.hasPage && !stickers.controller.loading
            onTriggered: stickers.controller.RenderPage()
        }

        Spinner {
            anchors.centerIn: parent
            visible: stickers.controller.loading
        }

        EmptyHint {
            glyph: stickers.controller.failed ? "cloud_off" : "search_off"
            text: qsTrId(stickers.controller.failed ? "dsc_no_connection" : "dsc_sticker_none")
            visible: grid.count === 0 && !stickers.controller.loading
        }
    }
}
