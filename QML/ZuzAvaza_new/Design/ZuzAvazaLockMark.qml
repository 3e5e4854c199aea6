import QtQuick 2.12
import DKQML 1.0

// Small closed-lock badge: the control under it ignores taps while work runs.
// Sits in a corner over the control, so nothing moves when it appears.
Rectangle {
    width: 30 * DKStyle.dShowRatio_Min
    height: width
    radius: 6 * DKStyle.dShowRatio_Min
    color: DKStyle.shade
    border.color: DKStyle.frame
    border.width: 1

    Image {
        anchors.fill: parent
        anchors.margins: 3 * DKStyle.dShowRatio_Min
        source: "qrc:/ZuzAvaza_new/Image/关锁.png"
        fillMode: Image.PreserveAspectFit
    }
}
