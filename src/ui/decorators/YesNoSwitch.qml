import QtQuick
import QtQuick.Layouts

// A titled switch between "No" and "Yes", whose three labels take their colours from its ToggleState.
RowLayout {
    id: root

    required property var toggle
    property alias text: title.text
    property alias titleOnColor: title.colorOn
    property alias titleOffColor: title.colorOff
    property alias yesOnColor: yes.colorOn
    property alias yesOffColor: yes.colorOff
    property alias noOnColor: no.colorOn
    property alias noOffColor: no.colorOff

    spacing: Theme.gap

    ToggleColor {
        id: title

        Layout.fillWidth: true
        toggle: root.toggle
        colorOn: Theme.ink
    }
    ToggleColor {
        id: no

        toggle: root.toggle
        text: qsTrId("btn_no")
        colorOn: Theme.muted
        colorOff: Theme.ink
    }
    Switch {
        objectName: "switch"
        widget: root.toggle
        text: ""
        Accessible.name: title.text
    }
    ToggleColor {
        id: yes

        toggle: root.toggle
        text: qsTrId("btn_yes")
        colorOn: Theme.brand
        colorOff: Theme.muted
    }
}
