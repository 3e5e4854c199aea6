import QtQuick 2.12
import DKQML 1.0

// The red return key of the list pages: 150 x 55 with the return arrow.
Rectangle {
    id: key
    objectName: "returnKey"

    signal clicked()

    width: 150 * DKStyle.dShowRatio_W
    height: 55 * DKStyle.dShowRatio_H
    color: area.pressed ? Qt.darker(DKStyle.danger, 1.3) : DKStyle.danger
    border.color: DKStyle.frame
    border.width: 2
    radius: 6 * DKStyle.dShowRatio_Min
    Image {
        anchors.centerIn: parent
        width: Math.min(parent.width, parent.height) * 0.8
        height: width
        source: "qrc:/ZuzAvaza_new/Image/return.png"
        fillMode: Image.PreserveAspectFit
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onPressed: DKClick.press()
        onReleased: DKClick.release()
        onClicked: key.clicked()
    }
}
