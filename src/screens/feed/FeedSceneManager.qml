import QtQuick
import QtQuick.Layouts
import Zavvo.Ui

Rectangle {
    id: root
    required property var controller
    readonly property bool narrow: width < Theme.readingWidth + Theme.tileWidth
    readonly property real side: narrow ? Theme.margin : 2 * Theme.margin
    readonly property real aspect: width / Math.max(height, 1)

    color: Theme.mist

    Banner {
        id: banner
        width: parent.width
        height: tabs.y + tabs.height

        GridLayout {
            id: head
            x: root.side
            y: Theme.wideMargin
            width: parent.width - 2 * root.side
            columns: root.narrow ? 1 : 2
            rowSpacing: Theme.spacing

            WorkshopTitlePanel {
                Layout.fillWidth: true
                controller: root.controller.titlePanel
                note: root.controller.online ? "" : qsTrId("lbl_feed_offline")
            }
            RowLayout {
                Layout.alignment: Qt.AlignTop
                spacing: Theme.gap

                Button {
                    objectName: "newProject"
                    kind: Button.Accent
                    glyph: "add"
                    text: qsTrId("btn_new_project")
                    onClicked: root.controller.OnNewClick()
                }
                Button {
                    objectName: "switchFeed"
                    kind: Button.Glass
                    glyph: root.controller.isWorkshop ? "public" : "home"
                    tip: qsTrId(root.controller.isWorkshop ? "lbl_community" : "lbl_my_workshop")
                    visible: root.controller.online || !root.controller.isWorkshop
                    onClicked: root.controller.OnSwitchClick()
                }
                Button {
                    objectName: "language"
                    kind: Button.Glass
                    glyph: "translate"
                    tip: qsTrId("lbl_language")
                    onClicked: root.controller.OnSetLangClick()
                }
                Button {
                    objectName: "options"
                    kind: Button.Glass
                    glyph: "settings"
                    tip: qsTrId("lbl_options")
                    onClicked: root.controller.OnOptionsClick()
                }
                WorkshopTopPanel {
                    Layout.maximumWidth: Theme.controlWidth
                    controller: root.controller.topPanel
                }
            }
        }
        // In portrait the tabs are chosen from a list, which leaves room for the cards.
        Dropdown {
            objectName: "tabChooser"
            x: root.side
            y: head.y + head.height + Theme.margin
            width: Math.min(parent.width - 2 * root.side, Theme.panelWidth)
            name: qsTrId("lbl_tabs")
            widget: root.controller.tabChooser
            visible: root.aspect < 1 && root.controller.tabNames.length > 0
        }
        Flow {
            id: tabs
            x: root.side
            y: head.y + head.height + Theme.margin
            width: parent.width - 2 * root.side
            height: visible ? Math.max(implicitHeight, Theme.touch) : Theme.touch + Theme.margin
            spacing: Theme.tight
            visible: root.aspect >= 1

            Repeater {
                model: root.controller.tabNames

                Tab {
                    required property int index
                    required property string modelData

                    objectName: modelData
                    text: qsTrId(modelData)
                    selected: index === root.controller.currTab
                    onClicked: root.controller.SelectTab(index)
                }
            }
        }
    }
    ScrollGrid {
        id: grid
        readonly property int columnCount: root.aspect > 1.6 ? 4 : root.aspect > 1.3 ? 3 : root.aspect > 0.7 ? 2 : 1

        objectName: "cards"
        x: root.side
        y: banner.height + Theme.wideMargin
        width: parent.width - 2 * root.side + spacing
        height: foot.y - y - Theme.gap
        spacing: Theme.margin
        cellWidth: Math.max(1, Math.floor(width / columnCount))
        itemHeight: Math.round(itemWidth * 9 / 16) + Theme.bigTouch + Theme.margin
        model: root.controller.cards

        delegate: Face {
            required property var item

            width: grid.itemWidth
            height: grid.itemHeight
            of: item
        }

        // Once the cells have moved, unless the feed has gone meanwhile.
        onColumnCountChanged: Qt.callLater(() => {
                if (root && root.controller)
                    root.controller.cards.selected >= 0 ? reveal(root.controller.cards.selected) : returnToBounds();
            })

        // Brings the chosen card into view: to the middle, or to the top where the author's card lies below.
        function reveal(row) {
            const top = Math.floor(row / columnCount) * cellHeight;
            const wanted = columnCount > 1 ? top - (height - cellHeight) / 2 : top;
            const end = Math.max(0, Math.min(wanted, contentHeight - height));
            scroll.to = end;
            scroll.duration = 1000 / Math.max(10, Math.abs(end - contentY) / 70);
            scroll.restart();
        }

        NumberAnimation {
            id: scroll

            target: grid
            property: "contentY"
        }
        Connections {
            target: root.controller.cards

            function onSelectedChanged() {
                if (root.controller.cards.selected >= 0)
                    grid.reveal(root.controller.cards.selected);
            }
        }
        EmptyHint {
            parent: grid
            glyph: "sports_esports"
            text: visible ? qsTrId(root.controller.emptyText) : ""
            visible: root.controller.emptyText !== ""
        }
    }
    Face {
        readonly property bool below: grid.columnCount === 1
        readonly property bool onLeft: root.controller.cards.selected % grid.columnCount >= grid.columnCount / 2

        x: below || onLeft ? root.side : root.width - root.side - width
        y: below ? foot.y - height - Theme.gap : grid.y
        width: below ? root.width - 2 * root.side : grid.itemWidth
        // Beside the chosen card it covers a whole card of the other side.
        height: Math.min(below ? implicitHeight : Math.max(implicitHeight, grid.itemHeight), grid.height)
        of: root.controller.userInfoPanel
    }
    Item {
        id: foot
        // Nothing to page or sort leaves the room to the cards.
        readonly property bool used: pages.visible && pages.controller.pages.length > 0 || sort.visible

        x: root.side
        y: parent.height - (used ? height + Theme.margin : 0)
        width: parent.width - 2 * root.side
        height: Theme.touch

        PageButtonsHolder {
            id: pages
            x: root.narrow && root.controller.sortable ? 0 : Math.round((parent.width - width) / 2)
            controller: root.controller.pageButtonsHolder
            visible: root.controller.paginationPanel
        }
        Dropdown {
            id: sort
            objectName: "sort"
            anchors.right: parent.right
            width: Theme.controlWidth + Theme.wideMargin
            name: qsTrId("lbl_sort_by")
            widget: root.controller.filter
            visible: root.controller.sortable && root.controller.emptyText === ""
        }
    }
}
