import QtQuick

// A label with a switch at the end. It shows `selected`, which a click changes only through its widget or a handler.
Pressable {
    id: control

    rightPadding: indicator.width + (text === "" ? 0 : Theme.spacing)
    Accessible.role: Accessible.CheckBox

    background: null
    contentItem: Label {
        text: control.text
        font: control.font
        wrapMode: Text.Wrap
    }
    indicator: Rectangle {
        x: control.width - width
        y: Math.round((control.height - height) / 2)
        width: Theme.touch + Theme.outline
        height: Theme.icon + Theme.outline
        radius: height / 2
        color: Theme.touched(control.selected ? Theme.brand : Theme.muted, control.hovered, control.down)

        Rectangle {
            x: control.selected ? parent.width - width - y : y
            y: Theme.outline + 1
            width: parent.height - 2 * y
            height: width
            radius: width / 2
            color: Theme.paper

            Behavior on x  {
                enabled: control.hovered && (control.widget?.fades ?? true)

                NumberAnimation {
                    duration: Theme.quick
                }
            }
        }
        FocusRing {
            around: parent.radius
            visible: control.visualFocus
        }
    }
}
