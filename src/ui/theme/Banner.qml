import QtQuick

// The coloured band at the top of a screen.
Rectangle {
    gradient: Gradient {
        orientation: Gradient.Horizontal

        GradientStop {
            position: 0
            color: Theme.brand
        }
        GradientStop {
            position: 1
            color: Theme.brandGlow
        }
    }

    PointerShield {
    }
}
