import QtQuick

// A label that changes its font, and is underlined, while a ToggleState is on.
Label {
    property var toggle: null
    property bool isOn: toggle?.isOn ?? false
    property font fontOn: Theme.strong
    property font fontOff: Theme.body
    readonly property font chosen: isOn ? fontOn : fontOff

    font: Qt.font({
            "family": chosen.family,
            "pixelSize": chosen.pixelSize,
            "weight": chosen.weight,
            "underline": isOn
        })
}
