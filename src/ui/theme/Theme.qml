pragma Singleton
import QtQuick

// Every colour, size and font of the interface.
QtObject {
    readonly property color ink: "#23264A"
    readonly property color soft: "#666B8F"
    readonly property color paper: "#FFFFFF"
    readonly property color mist: "#F3F4FB"
    readonly property color line: "#DFE2F0"
    readonly property color desk: "#E3E6F3"
    // A switch that is off, a scroll bar.
    readonly property color muted: "#C5C9DE"
    readonly property color brand: "#5B4BE8"
    readonly property color brandTint: "#ECEAFD"
    // Where the banner's gradient ends.
    readonly property color brandGlow: "#8B4BE8"
    readonly property color go: "#12855A"
    readonly property color when: "#FFB020"
    readonly property color whenTint: "#FFE7B8"
    // Icons on a tint of `when` or `act`.
    readonly property color whenInk: "#B07812"
    readonly property color act: "#1673D2"
    readonly property color actInk: "#105396"
    readonly property color danger: "#D6304A"
    // Around a game in the player.
    readonly property color night: "#191B35"
    readonly property color scrim: "#99191B35"
    readonly property color veil: "#CCFFFFFF"
    readonly property color glass: "#33FFFFFF"
    readonly property color shadow: "#1423264A"
    readonly property real disabledOpacity: 0.4

    // Spacing, from least to most.
    readonly property int tight: 4
    readonly property int gap: 8
    readonly property int spacing: 12
    readonly property int margin: 16
    readonly property int wideMargin: 24
    readonly property int radius: 12
    readonly property int cardRadius: 16
    readonly property int outline: 2
    // The least that can be pressed, on the gizmo and anywhere else; and the main button of a screen.
    readonly property int handle: 36
    readonly property int touch: 44
    readonly property int bigTouch: 56
    readonly property int smallIcon: 20
    readonly property int icon: 24
    readonly property int bigIcon: 40
    readonly property int track: 6
    readonly property int barHeight: 60
    readonly property int controlWidth: 160
    readonly property int tileWidth: 120
    readonly property int tileHeight: 100
    // Of the library's grid.
    readonly property int cellWidth: 167
    readonly property int cellHeight: 132
    readonly property int cellGap: 10
    readonly property int panelWidth: 308
    readonly property int dialogWidth: 440
    readonly property int playerCardWidth: 560
    readonly property int readingWidth: 760

    // Milliseconds.
    readonly property int quick: 100
    readonly property int tipDelay: 500
    readonly property int turn: 900
    readonly property font small: face("Manrope", 13, Font.DemiBold)
    readonly property font body: face("Manrope", 14, Font.DemiBold)
    readonly property font strong: face("Manrope", 14, Font.ExtraBold)
    readonly property font large: face("Manrope", 16, Font.DemiBold)
    readonly property font subheading: face("Comfortaa", 16, Font.Bold)
    readonly property font heading: face("Comfortaa", 20, Font.Bold)
    readonly property font title: face("Comfortaa", 24, Font.Bold)
    readonly property font display: face("Comfortaa", 30, Font.Bold)
    readonly property string iconFamily: "Material Icons"

    function face(family, pixelSize, weight) {
        return Qt.font({
                "family": family,
                "pixelSize": pixelSize,
                "weight": weight
            });
    }

    // A pale wash of a colour, to put that colour's icons and dark text on.
    function tint(color) {
        return Qt.tint(paper, Qt.alpha(color, 0.14));
    }

    // A control's colour while the pointer is over it or holds it down.
    function touched(color, hovered, down) {
        if (!hovered && !down)
            return color;
        return color.a === 0 ? Qt.alpha(brand, down ? 0.16 : 0.07) : Qt.tint(color, Qt.alpha(color.hslLightness > 0.85 ? brand : ink, down ? 0.18 : 0.08));
    }
}
