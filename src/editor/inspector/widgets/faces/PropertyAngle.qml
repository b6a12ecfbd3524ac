import QtQuick
import Zavvo.Ui

TitledRow {
    id: row

    readonly property var dial: controller.angleInput

    Label {
        objectName: "angle"
        text: row.dial.angle + "°"
        color: Theme.brand
    }
    Rectangle {
        id: disc

        objectName: "dial"
        implicitWidth: 2 * Theme.bigIcon
        implicitHeight: implicitWidth
        radius: width / 2
        color: area.pressed ? Theme.brandTint : Theme.touched(Theme.mist, area.containsMouse, false)
        border.color: area.pressed ? Theme.brand : Theme.line
        border.width: Theme.outline
        activeFocusOnTab: true
        Accessible.role: Accessible.Dial
        Accessible.name: row.controller.title
        Keys.onLeftPressed: row.dial.Nudge(5)
        Keys.onRightPressed: row.dial.Nudge(-5)

        Item {
            anchors.fill: parent
            rotation: -row.dial.angle

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                x: (parent.width - height) / 2
                width: knob.x + knob.width / 2 - x
                height: Theme.tight
                radius: height / 2
                color: Theme.brand
            }
            Rectangle {
                id: knob

                anchors.verticalCenter: parent.verticalCenter
                x: parent.width - width - Theme.tight
                width: Theme.icon
                height: width
                radius: width / 2
                color: Theme.brand
                antialiasing: true

                Icon {
                    anchors.centerIn: parent
                    glyph: "arrow_forward"
                    size: Theme.margin
                    color: Theme.paper
                }
            }
        }
        FocusRing {
            around: disc.radius
            visible: disc.activeFocus
        }
        MouseArea {
            id: area

            function fromCentre(mouse) {
                return Qt.point(mouse.x - width / 2, mouse.y - height / 2);
            }

            anchors.fill: parent
            hoverEnabled: true
            preventStealing: true
            onPressed: mouse => row.dial.OnPointerDown(fromCentre(mouse))
            onPositionChanged: mouse => {
                if (pressed)
                    row.dial.OnDrag(fromCentre(mouse));
            }
            onReleased: row.dial.OnPointerUp()
            onCanceled: row.dial.OnPointerUp()
        }
    }
}
