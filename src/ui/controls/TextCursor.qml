import QtQuick

// The cursor of a text field. It blinks at the desktop's pace while the field is in use, and holds still once nothing
// has been typed or moved for ten seconds, as the desktop's own fields do: every blink draws the whole window again.
Rectangle {
    id: cursor

    // The text input or editor, which makes its cursor a child of itself.
    readonly property var field: parent
    readonly property bool shown: field !== null && field.activeFocus && field.visible && !field.readOnly
    // The desktop's; untyped, as the linter knows none of their properties.
    readonly property var styleHints: Qt.styleHints
    readonly property int halfPeriod: styleHints.cursorFlashTime / 2
    // Ten seconds of blinking, and an even number of changes, so that it rests lit.
    readonly property int changesBeforeRest: halfPeriod > 0 ? 2 * Math.ceil(5000 / halfPeriod) : 0
    property int changes: 0
    readonly property bool resting: !blink.running

    function wake() {
        opacity = 1;
        changes = 0;
        if (blink.running)
            blink.restart();
    }

    objectName: "cursor"
    width: field?.cursorRectangle.width ?? 1
    color: field?.color ?? Theme.ink
    visible: shown
    onShownChanged: wake()

    Connections {
        target: cursor.field

        function onCursorPositionChanged() {
            cursor.wake();
        }
        function onTextChanged() {
            cursor.wake();
        }
    }
    Timer {
        id: blink

        interval: cursor.halfPeriod
        repeat: true
        running: cursor.shown && cursor.changes < cursor.changesBeforeRest
        onTriggered: {
            cursor.opacity = 1 - cursor.opacity;
            ++cursor.changes;
        }
    }
}
