import QtQuick

// Shows one of two items, each optional, as a ToggleState is on or off.
QtObject {
    id: root

    property var toggle: null
    property bool isOn: toggle?.isOn ?? false
    property Item yesLabel
    property Item noLabel
    readonly property list<Binding> bindings: [
        Binding {
            target: root.yesLabel
            property: "visible"
            value: root.isOn
        },
        Binding {
            target: root.noLabel
            property: "visible"
            value: !root.isOn
        }
    ]
}
