import QtQuick
import Zavvo.Ui

// A surface of the colour picker, with a knob that goes where the pointer is. Places are fractions of its size.
MouseArea {
    id: pad

    property point place
    property alias knobColor: knob.color

    signal picked(real across, real down)
    signal finished

    preventStealing: true
    Accessible.role: Accessible.ColorChooser
    onPressed: mouse => picked(mouse.x / width, mouse.y / height)
    onPositionChanged: mouse => picked(mouse.x / width, mouse.y / height)
    onReleased: finished()
    onCanceled: finished()

    Rectangle {
        id: knob

        x: pad.place.x * (pad.width - width)
        y: pad.place.y * (pad.height - height)
        z: 1
        width: Theme.icon
        height: width
        radius: width / 2
        border.color: Theme.ink

        Rectangle {
            anchors.fill: parent
            anchors.margins: 1
            radius: width / 2
            color: "transparent"
            border.color: Theme.paper
            border.width: Theme.outline + 1
        }
    }
}
