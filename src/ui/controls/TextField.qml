import QtQuick
import QtQuick.Templates as T

// One line of text. Bind `text`, and forward `textEdited` or `editingFinished`.
T.TextField {
    id: control

    property alias glyph: icon.glyph
    // Framed in red.
    property bool wrong: false
    // Grey with round ends, as for searching.
    property bool round: false

    implicitWidth: Theme.controlWidth
    implicitHeight: Theme.touch
    leftPadding: Theme.spacing + (icon.glyph === "" ? 0 : icon.size + Theme.gap)
    rightPadding: Theme.spacing
    verticalAlignment: TextInput.AlignVCenter
    font: Theme.body
    color: enabled ? Theme.ink : Theme.soft
    selectionColor: Theme.brand
    selectedTextColor: Theme.paper
    selectByMouse: true
    hoverEnabled: enabled
    Accessible.name: placeholderText
    // A field keeps the keyboard when its window hides; its blinking cursor would repaint the screen twice a second.
    onVisibleChanged: cursorVisible = visible && activeFocus
    cursorDelegate: TextCursor {
    }

    background: FieldFrame {
        field: control
        radius: control.round ? height / 2 : Theme.radius
        color: control.round || control.readOnly || !control.enabled ? Theme.mist : Theme.paper
    }

    Icon {
        id: icon

        x: Theme.spacing
        height: parent.height
        color: Theme.soft
    }
    Label {
        x: control.leftPadding
        width: control.width - control.leftPadding - control.rightPadding
        height: control.height
        text: control.placeholderText
        color: Theme.soft
        visible: control.length === 0 && control.preeditText === ""
    }
}
