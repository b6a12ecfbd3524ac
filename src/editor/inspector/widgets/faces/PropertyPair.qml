import QtQuick

TitledColumn {
    id: row

    PartFace {
        objectName: "from"
        of: row.controller.propertySlider1
    }
    PartFace {
        objectName: "to"
        of: row.controller.propertySlider2
    }
}
