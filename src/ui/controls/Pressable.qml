import QtQuick
import QtQuick.Templates as T
import Zavvo.Ui

// The base of all that is clicked: a rounded surface with hover, pressed, disabled and focus looks.
T.AbstractButton {
    id: control

    // A ButtonState or ToggleState, if code keeps the state. Otherwise handle `clicked`.
    property var widget: null
    property bool selected: widget?.isOn ?? false
    // The tooltip, and the accessible name of a control without text.
    property string tip
    // Whether Enter, or Escape, presses it while its panel is in front.
    property bool confirms: false
    property bool cancels: false
    // The interface sound of a click, one of `UiSound`; 0 is none.
    property int sound: 0
    property color color: "transparent"
    property color borderColor: "transparent"
    property int borderWidth: 0
    property real radius: Theme.radius

    implicitWidth: Math.max(Theme.touch, Math.ceil(implicitContentWidth) + leftPadding + rightPadding)
    implicitHeight: Math.max(Theme.touch, Math.ceil(implicitContentHeight) + topPadding + bottomPadding)
    text: widget?.text ?? ""
    font: Theme.body
    visible: widget?.active ?? true
    enabled: widget?.interactable ?? true
    opacity: enabled || !(parent?.enabled ?? true) ? 1 : Theme.disabledOpacity
    hoverEnabled: enabled
    // A click leaves the keyboard with the game.
    focusPolicy: Qt.TabFocus
    Accessible.role: Accessible.Button
    Accessible.name: text || tip
    Accessible.checked: selected
    Accessible.onPressAction: clicked()
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    onClicked: {
        if (sound > 0)
            Sounds.Play(sound);
        widget?.Press();
    }

    background: Rectangle {
        radius: control.radius
        color: Theme.touched(control.color, control.hovered, control.down)
        border.color: control.borderColor
        border.width: control.borderWidth

        FocusRing {
            around: control.radius
            visible: control.visualFocus
        }
    }

    Loader {
        anchors.fill: parent
        // A delegate that is being pooled or torn down can still be hovered for a moment after it has left
        // its window, and a tip has nowhere to open then.
        active: control.tip !== "" && control.hovered && !control.down && control.visible && control.Window.window !== null

        sourceComponent: Item {
            id: anchor

            ToolTip {
                text: control.tip
                // Bound rather than set once: the loader takes the tip out of the window when the pointer leaves,
                // but deletes it later, and a tip whose delay ran out in between would have nowhere to open.
                visible: anchor.Window.window !== null
            }
        }
    }
}
