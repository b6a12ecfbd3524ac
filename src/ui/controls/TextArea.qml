import QtQuick
import QtQuick.Templates as T

// Several lines of text, which scroll. Bind `text`, and forward `textEdited` or `editingFinished`.
Item {
    id: control

    property alias text: editor.text
    property alias placeholderText: editor.placeholderText
    property alias readOnly: editor.readOnly
    property alias wrong: editor.wrong
    property int maximumLength: 32767
    readonly property bool typing: editor.activeFocus

    signal textEdited
    signal editingFinished

    implicitWidth: Theme.controlWidth
    implicitHeight: 2 * Theme.touch

    FieldFrame {
        anchors.fill: parent
        field: editor
    }
    Flickable {
        anchors.fill: parent
        anchors.margins: Theme.outline
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        T.ScrollBar.vertical: ScrollBar {
        }
        T.TextArea.flickable: T.TextArea {
            id: editor

            property bool wrong: false

            implicitHeight: contentHeight + topPadding + bottomPadding
            padding: Theme.spacing - Theme.outline
            font: Theme.body
            color: enabled ? Theme.ink : Theme.soft
            selectionColor: Theme.brand
            selectedTextColor: Theme.paper
            selectByMouse: true
            hoverEnabled: enabled
            activeFocusOnTab: true
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            Accessible.name: placeholderText
            Keys.onTabPressed: nextItemInFocusChain().forceActiveFocus(Qt.TabFocusReason)
            onEditingFinished: control.editingFinished()
            // A hidden editor that keeps the keyboard must not repaint the screen for its blinking cursor.
            onVisibleChanged: cursorVisible = visible && activeFocus
            cursorDelegate: TextCursor {
                // The editor blinks a cursor of its own too, unseen, and draws the window for it.
                onRestingChanged: editor.cursorVisible = !resting && editor.visible && editor.activeFocus
            }
            onTextChanged: {
                if (activeFocus && length > control.maximumLength)
                    remove(Math.max(0, cursorPosition - (length - control.maximumLength)), Math.max(cursorPosition, length - control.maximumLength));
                else if (activeFocus)
                    control.textEdited();
            }

            Paragraph {
                x: editor.leftPadding
                y: editor.topPadding
                width: editor.width - editor.leftPadding - editor.rightPadding
                text: editor.placeholderText
                color: Theme.soft
                visible: editor.length === 0 && editor.preeditText === ""
            }
        }
    }
}
