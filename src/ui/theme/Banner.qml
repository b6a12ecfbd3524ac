import QtQuick

// The coloured band at the top of a screen.
Rectangle {
    id: banner

    // Laid over its colours, as a dimming layer in front of it would be, at the cost of none.
    property color veil: "transparent"

    gradient: Gradient {
        orientation: Gradient.Horizontal

        GradientStop {
            position: 0
            color: Qt.tint(Theme.brand, banner.veil)
        }
        GradientStop {
            position: 1
            color: Qt.tint(Theme.brandGlow, banner.veil)
        }
    }

    PointerShield {
    }
}
