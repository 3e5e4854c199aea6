import QtQuick 2.12
import DKQML 1.0

// Text button over a picture that fills the whole button.
JButton_Text {
    id: root

    property url btn_icon: ""

    color: "transparent"
    border.width: 0

    Image {
        anchors.fill: parent
        z: -1
        source: root.btn_icon
        fillMode: Image.Stretch
        visible: root.btn_icon != ""
    }
}
