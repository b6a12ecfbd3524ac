import QtQuick

TitledColumn {
    id: row

    PartFace {
        objectName: "x"
        indented: row.controller.title !== ""
        of: row.controller.inputFieldX
    }
    PartFace {
        objectName: "y"
        indented: row.controller.title !== ""
        of: row.controller.inputFieldY
    }
}
