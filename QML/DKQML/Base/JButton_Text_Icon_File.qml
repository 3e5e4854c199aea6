import QtQuick 2.12
import DKQML 1.0

// Text button with a square picture at its left edge, the text to its right.
JButton_Text {
    id: root

    property url btn_icon: ""

    textItem.anchors.leftMargin: height + 8 * DKStyle.dShowRatio_W
    textItem.horizontalAlignment: Text.AlignLeft

    Image {
        x: 4 * DKStyle.dShowRatio_W
        anchors.verticalCenter: parent.verticalCenter
        width: root.height - 8 * DKStyle.dShowRatio_H
        height: width
        source: root.btn_icon
        fillMode: Image.PreserveAspectFit
        visible: root.btn_icon != ""
    }
}
