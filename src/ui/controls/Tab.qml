import QtQuick

// A tab on the lower edge of a Banner.
Button {
    id: control

    color: selected ? Theme.mist : "transparent"
    textColor: selected ? Theme.brand : Theme.paper
    Accessible.role: Accessible.PageTab

    background: Item {
        clip: true

        Rectangle {
            width: parent.width
            height: parent.height + radius
            radius: Theme.radius
            color: control.selected ? control.color : control.hovered ? Theme.touched(Theme.glass, false, control.down) : "transparent"
            border.color: Theme.ink
            border.width: control.visualFocus ? Theme.outline : 0
        }
    }
}
