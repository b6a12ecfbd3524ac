import QtQuick
import QtQuick.Layouts
import Zavvo.Ui

EditorFullPanel {
    id: root

    required property var controller
    // The list has scrolled to make way for the picker, and goes on doing so while the row grows. It stays there when the
    // picker closes, so that what lies under the pointer is what the child saw. Scrolling by hand ends it.
    property bool madeWay: false

    function revealEditedRow() {
        const row = EventsLayout.editedRow;
        if (!row || !controller.pickerOpen)
            return;
        const covered = row.mapToItem(list, 0, row.height).y + Theme.wideMargin - (list.height - list.bottomMargin);
        if (covered <= 0)
            return;
        madeWay = true;
        list.contentY += covered;
    }

    Connections {
        function onScrollToBottomRequested() {
            list.forceLayout();
            list.positionViewAtEnd();
        }

        function onPickerOpenChanged() {
            if (root.controller.pickerOpen)
                return Qt.callLater(root.revealEditedRow);
            root.madeWay = false;
        }

        target: root.controller
    }
    Connections {
        function onEditedRowChanged() {
            Qt.callLater(root.revealEditedRow);
        }

        target: EventsLayout
    }
    ScrollList {
        id: list

        readonly property real cardWidth: Math.min(EventsLayout.cardWidth, width - 2 * Theme.margin)
        readonly property real cardX: Math.round((width - cardWidth) / 2)

        objectName: "cards"
        anchors.fill: parent
        anchors.topMargin: EditorLayout.top
        bottomMargin: root.controller.pickerOpen ? EventsLayout.pickerHeight(root.height) : 0
        spacing: Theme.spacing
        model: root.controller.sentences
        onContentHeightChanged: {
            // The edited row has wrapped onto another line, or the window has changed its shape.
            if (!moving && root.madeWay)
                Qt.callLater(root.revealEditedRow);
        }
        onMovementStarted: root.madeWay = false

        delegate: Item {
            id: slot

            required property var item
            required property int index

            objectName: "card" + index
            width: list.width
            height: card.height

            Face {
                id: card

                x: list.cardX
                width: list.cardWidth
                height: implicitHeight
                of: slot.item
            }
        }
        footer: Item {
            width: list.width
            height: Theme.bigTouch + 2 * Theme.wideMargin

            Button {
                objectName: "addEvent"
                anchors.centerIn: parent
                height: Theme.bigTouch
                kind: Button.Main
                round: true
                glyph: "add"
                text: qsTrId("btn_add_event")
                onClicked: root.controller.AddNewEventClick()
            }
        }
    }
    EmptyHint {
        visible: list.count === 0
        glyph: "bolt"
        text: qsTrId("dsc_no_events")
    }
    EditorBar {
        Button {
            objectName: "back"
            glyph: "arrow_back"
            tip: qsTrId("btn_events_back")
            cancels: true
            onClicked: root.controller.Show(false)
        }
        Heading {
            objectName: "title"
            Layout.fillWidth: true
            Layout.leftMargin: Theme.tight
            font: Theme.subheading
            text: qsTrId("lbl_events").replace("{0}", list.count)
        }
        Button {
            objectName: "undo"
            glyph: "undo"
            tip: qsTrId("btn_editor_undo")
            enabled: root.controller.editor?.canUndo ?? false
            onClicked: root.controller.Undo()
        }
        Button {
            objectName: "redo"
            glyph: "redo"
            tip: qsTrId("btn_editor_redo")
            enabled: root.controller.editor?.canRedo ?? false
            onClicked: root.controller.Redo()
        }
        Button {
            objectName: "hideAll"
            glyph: root.controller.allHidden ? "unfold_more" : "unfold_less"
            text: qsTrId(root.controller.allHidden ? "btn_open_all_events" : "btn_collapse_all_events")
            enabled: list.count > 0
            onClicked: root.controller.HideAll()
        }
    }
}
