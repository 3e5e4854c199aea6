import QtQuick 2.12
import DKQML 1.0

// A page with one input field, shown in the main window like any page.
Item {
    property alias field: field

    width: 800 * dShowRatio_W
    height: 480 * dShowRatio_H

    JInput_Suffix {
        id: field
        x: 20
        y: 20
        width: 360
        height: 50
        tag: "P"
        enable_input_lmt: 0
    }
}
