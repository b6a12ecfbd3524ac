import QtQuick
import QtQuick.Templates as T

// The face of a SliderState. With a text, that and the value stand in a line above the track.
T.Control {
    id: control

    required property var widget
    property string text: widget?.text ?? ""
    property string valueText: widget?.valueText ?? ""
    readonly property bool vertical: widget?.vertical ?? false
    readonly property bool pressed: area.pressed
    // Whether the value grows towards the left or the top, against the item's own axis.
    readonly property bool flipped: (widget?.reversed ?? false) !== vertical
    readonly property real position: flipped ? 1 - (widget?.normalizedValue ?? 0) : widget?.normalizedValue ?? 0

    implicitWidth: vertical ? Theme.touch : Theme.controlWidth
    implicitHeight: vertical ? Theme.controlWidth : Theme.touch + topPadding
    topPadding: text === "" && valueText === "" ? 0 : Theme.margin
    visible: widget?.active ?? true
    enabled: widget?.interactable ?? true
    opacity: enabled || !(parent?.enabled ?? true) ? 1 : Theme.disabledOpacity
    hoverEnabled: enabled
    focusPolicy: Qt.TabFocus
    Accessible.role: Accessible.Slider
    Accessible.name: text
    Accessible.description: valueText
    Keys.onPressed: event => {
        const sign = (vertical ? [Qt.Key_Down, 0, Qt.Key_Up] : [Qt.Key_Left, 0, Qt.Key_Right]).indexOf(event.key) - 1;
        event.accepted = Math.abs(sign) === 1;
        if (event.accepted)
            widget.Move(sign);
    }

    Label {
        width: parent.width - valueLabel.width - Theme.gap
        height: Theme.icon
        text: control.text
    }
    Label {
        id: valueLabel

        anchors.right: parent.right
        height: Theme.icon
        text: control.valueText
        color: Theme.brand
    }

    contentItem: Item {
        MouseArea {
            id: area

            property real grip: 0
            property real pressedAt: 0
            property bool dragged: false

            function follow(x) {
                const along = (x - grip - knob.width / 2) / (width - knob.width);
                control.widget.DragTo(control.flipped ? 1 - along : along);
            }
            function finish() {
                if (dragged)
                    control.widget?.EndDrag();
            }

            objectName: "track"
            anchors.centerIn: parent
            width: control.vertical ? parent.height : parent.width
            height: control.vertical ? parent.width : parent.height
            rotation: control.vertical ? 90 : 0
            preventStealing: true
            onPressed: mouse => {
                const fromKnob = mouse.x - knob.x - knob.width / 2;
                const onKnob = Math.abs(fromKnob) <= knob.width / 2;
                pressedAt = mouse.x;
                dragged = false;
                grip = onKnob ? fromKnob : 0;
                if (!onKnob)
                    follow(mouse.x);
            }
            onPositionChanged: mouse => {
                dragged = dragged || mouse.x !== pressedAt;
                if (dragged)
                    follow(mouse.x);
            }
            onReleased: finish()
            onCanceled: finish()

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                height: Theme.track
                radius: height / 2
                color: Theme.line

                Rectangle {
                    readonly property real split: knob.x + knob.width / 2

                    x: control.flipped ? split : 0
                    width: control.flipped ? parent.width - split : split
                    height: parent.height
                    radius: parent.radius
                    color: Theme.brand
                }
            }
            Rectangle {
                id: knob

                anchors.verticalCenter: parent.verticalCenter
                x: control.position * (parent.width - width)
                width: Theme.icon - Theme.outline
                height: width
                radius: width / 2
                color: area.pressed ? Theme.brand : control.hovered ? Theme.brandTint : Theme.paper
                border.color: Theme.brand
                border.width: Theme.outline + 1

                FocusRing {
                    around: parent.radius
                    visible: control.visualFocus
                }
            }
        }
    }
}
