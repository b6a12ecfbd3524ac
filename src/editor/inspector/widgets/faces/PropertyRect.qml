import QtQuick

TitledColumn {
    id: row

    PartFace {
        objectName: "xMin"
        of: row.controller.inputFieldXMin
    }
    PartFace {
        objectName: "xMax"
        of: row.controller.inputFieldXMax
    }
    PartFace {
        objectName: "yMin"
        of: row.controller.inputFieldYMin
    }
    PartFace {
        objectName: "yMax"
        of: row.controller.inputFieldYMax
    }
}
