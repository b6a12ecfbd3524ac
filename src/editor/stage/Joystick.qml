import QtQuick
import Zavvo.Ui

// A round pad; for one axis, a knob the size of a button.
Rectangle {
    id: stick

    required property var controller
    readonly property bool twoAxes: !controller.freezeHorizontal && !controller.freezeVertical

    implicitWidth: twoAxes ? Theme.tileWidth : Theme.touch
    implicitHeight: implicitWidth
    radius: twoAxes ? width / 2 : Theme.radius
    color: Theme.touched(Theme.mist, area.containsMouse, false)
    Accessible.role: Accessible.Dial
    Accessible.name: qsTrId("lbl_editor_stick")

    Rectangle {
        readonly property real travel: Math.max((Math.min(stick.width, stick.height) - width) / 2, Theme.gap)

        x: (stick.width - width) / 2 + stick.controller.tilt.x * travel
        y: (stick.height - height) / 2 + stick.controller.tilt.y * travel
        width: Math.min(Theme.touch, Math.min(stick.width, stick.height) - Theme.gap)
        height: width
        radius: width / 2
        color: area.pressed ? Theme.brand : Theme.paper
        border.color: stick.twoAxes ? Theme.brand : Theme.line
        border.width: stick.twoAxes ? Theme.outline : 1

        Icon {
            anchors.centerIn: parent
            size: Theme.smallIcon
            glyph: stick.twoAxes ? "open_with" : "unfold_more"
            rotation: stick.controller.freezeVertical ? 90 : 0
            color: area.pressed ? Theme.paper : Theme.brand
        }
    }
    MouseArea {
        id: area

        function fromCentre(mouse) {
            return Qt.point(mouse.x - width / 2, mouse.y - height / 2);
        }

        anchors.fill: parent
        hoverEnabled: true
        preventStealing: true
        onPressed: mouse => stick.controller.OnPointerDown(fromCentre(mouse))
        onPositionChanged: mouse => stick.controller.OnDrag(fromCentre(mouse))
        onReleased: stick.controller.OnPointerUp()
        onCanceled: stick.controller.OnPointerUp()
    }
}
