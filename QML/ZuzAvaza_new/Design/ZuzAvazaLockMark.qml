import QtQuick 2.12

// Small closed-lock badge: the control under it ignores taps while work runs.
// Sits in a corner over the control, so nothing moves when it appears.
Rectangle {
    width: 30 * dShowRatio_Min
    height: width
    radius: 6 * dShowRatio_Min
    color: "#CC000000"
    border.color: "#3c73b4"
    border.width: 1

    Image {
        anchors.fill: parent
        anchors.margins: 3 * dShowRatio_Min
        source: "qrc:/ZuzAvaza_new/Image/关锁.png"
        fillMode: Image.PreserveAspectFit
    }
}
