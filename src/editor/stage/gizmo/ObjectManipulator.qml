import QtQuick
import Zavvo.Editor
import Zavvo.Ui

// The frame and the handles only show; the pointer passes through them to the stage.
Item {
    id: gizmo

    required property var controller
    readonly property rect frame: controller.shape.frame
    readonly property point knob: controller.shape.knob
    readonly property point centre: Qt.point(frame.x + frame.width / 2, frame.y + frame.height / 2)
    readonly property color tone: controller.groupMode ? Theme.act : Theme.brand
    readonly property bool knobHeld: controller.rotating || controller.joining
    readonly property bool busy: knobHeld || controller.moving || controller.scaling
    readonly property rect room: EditorLayout.freeArea(width, height, EditorLayout.sidePanelShown)
    readonly property bool inSight: frame.right > room.left && frame.left < room.right && frame.bottom > room.top && frame.top < room.bottom

    // The left edge of something that is centred on the frame as far as the room allows.
    function centred(itemWidth) {
        return Math.round(Math.max(EditorLayout.inset, Math.min(centre.x - itemWidth / 2, room.right - EditorLayout.inset - itemWidth)));
    }

    visible: controller.attached
    // The Library button and the zoom would cover handles in the lowest row.
    onRoomChanged: controller.SetRoom(Qt.rect(room.x, room.y, room.width, room.height - Theme.bigTouch - EditorLayout.inset))

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        cursorShape: gizmo.controller.cursor
    }
    Outline {
        objectName: "joinCandidate"
        around: gizmo.controller.groupIndicator
        border.color: Theme.act
        color: Qt.alpha(Theme.act, 0.25)
        visible: around.width > 0
    }
    Outline {
        objectName: "gizmoFrame"
        around: gizmo.frame
    }
    Rectangle {
        readonly property point start: gizmo.knobHeld ? gizmo.centre : Qt.point(gizmo.centre.x, Math.min(gizmo.frame.bottom, gizmo.knob.y))

        x: start.x
        y: start.y - height / 2
        width: Math.hypot(gizmo.knob.x - start.x, gizmo.knob.y - start.y)
        height: Theme.outline
        color: gizmo.tone
        antialiasing: true
        transformOrigin: Item.Left
        rotation: Math.atan2(gizmo.knob.y - start.y, gizmo.knob.x - start.x) * 180 / Math.PI
    }
    Handle {
        objectName: "resizeHandle"
        at: gizmo.controller.shape.sizer
        held: gizmo.controller.scaling
        glyph: "open_in_full"
        rotation: 90
        visible: !gizmo.knobHeld
    }
    Handle {
        objectName: gizmo.controller.joinMode ? "joinHandle" : "rotateHandle"
        at: gizmo.knob
        held: gizmo.knobHeld || gizmo.controller.joinMode
        glyph: gizmo.controller.joinMode ? "link" : "rotate_right"
    }
    Pill {
        id: name

        objectName: "gizmoName"
        x: gizmo.centred(width)
        y: Math.round(Math.max(gizmo.room.top, gizmo.frame.top - height - Theme.gap))
        width: Math.min(implicitWidth, Theme.controlWidth + Theme.bigTouch)
        color: gizmo.tone
        text: gizmo.controller.label
        visible: gizmo.inSight
    }
    // Pulling the corner handle scales both ways, which is not the only thing that a child wants of it.
    Pill {
        objectName: "stretchHint"
        x: gizmo.centred(width)
        y: bar.y
        width: Math.min(implicitWidth, gizmo.room.width - 2 * EditorLayout.inset)
        color: Theme.ink
        text: qsTrId("lbl_stretch_hint")
        visible: gizmo.inSight && gizmo.controller.scaling
    }
    Card {
        id: bar

        readonly property real below: gizmo.knob.y + Theme.handle / 2 + Theme.spacing
        readonly property real above: name.y - height - Theme.gap
        readonly property real lowest: gizmo.room.bottom - Theme.bigTouch - 2 * EditorLayout.inset - height

        x: gizmo.centred(width)
        y: Math.round(below <= lowest ? below : above >= gizmo.room.top ? above : name.y + name.height + Theme.gap)
        width: buttons.width + Theme.gap
        height: buttons.height + Theme.gap
        visible: gizmo.inSight && !gizmo.busy

        Row {
            id: buttons

            anchors.centerIn: parent

            BarButton {
                objectName: "link"
                glyph: "link"
                tip: qsTrId("btn_gizmo_link")
                selected: gizmo.controller.joinMode
                handler: "OnJoin"
            }
            BarButton {
                objectName: "breakLink"
                glyph: "link_off"
                tip: qsTrId("btn_gizmo_break_link")
                visible: gizmo.controller.linked
                handler: "OnBreakGroup"
            }
            BarButton {
                objectName: "sendBack"
                glyph: "flip_to_back"
                tip: qsTrId("btn_gizmo_send_back")
                handler: "OnSendBack"
            }
            BarButton {
                objectName: "sendForward"
                glyph: "flip_to_front"
                tip: qsTrId("btn_gizmo_send_forward")
                handler: "OnSendForward"
            }
            BarButton {
                objectName: "duplicate"
                glyph: "content_copy"
                tip: qsTrId("btn_gizmo_duplicate")
                handler: "OnDuplicate"
            }
            BarButton {
                objectName: "removeObject"
                glyph: "delete"
                iconColor: Theme.danger
                tip: qsTrId("btn_delete")
                handler: "OnRemove"
            }
        }
    }
    Pill {
        objectName: "gizmoHint"
        x: Math.round((gizmo.room.width - width) / 2)
        y: EditorLayout.top
        width: Math.min(implicitWidth, gizmo.room.width - 2 * EditorLayout.inset)
        color: Theme.ink
        text: qsTrId(gizmo.controller.joinMode ? "dsc_gizmo_join" : "dsc_gizmo_hold")
        visible: gizmo.controller.joinMode || gizmo.controller.holdHintShown
    }

    component Outline: Rectangle {
        property rect around

        x: Math.round(around.x)
        y: Math.round(around.y)
        width: Math.round(around.width)
        height: Math.round(around.height)
        radius: Theme.tight
        color: "transparent"
        border.color: gizmo.tone
        border.width: Theme.outline
    }

    component Handle: Rectangle {
        property point at
        property bool held
        property alias glyph: icon.glyph

        x: Math.round(at.x - width / 2)
        y: Math.round(at.y - height / 2)
        width: Theme.handle
        height: Theme.handle
        radius: Theme.handle / 2
        color: held ? gizmo.tone : Theme.paper
        border.color: held ? Theme.paper : Theme.muted

        Icon {
            id: icon

            anchors.centerIn: parent
            size: Theme.smallIcon
            color: parent.held ? Theme.paper : gizmo.tone
        }
    }

    component BarButton: Button {
        property alias handler: event.eventHandler

        kind: Button.Flat
        onClicked: event.OnClick()

        ButtonEvent {
            id: event

            targetComponent: gizmo.controller
        }
    }
}
