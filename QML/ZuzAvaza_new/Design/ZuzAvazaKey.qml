import QtQuick 2.12

// A key of the bottom bar: an icon over the button frame.
Item {
    id: key

    property string icon

    signal tapped()

    opacity: enabled ? 1.0 : 0.4

    Image {
        anchors.fill: parent
        source: "qrc:/ZuzAvaza_new/Image/大按钮底框.png"
        fillMode: Image.Stretch
    }
    Image {
        anchors.centerIn: parent
        width: Math.min(parent.width, parent.height) * 0.6
        height: width
        fillMode: Image.PreserveAspectFit
        source: key.icon
        scale: touch.pressed ? 0.9 : 1.0
    }
    ZuzAvazaTouch {
        id: touch
        anchors.fill: parent
        onClicked: key.tapped()
    }
}
