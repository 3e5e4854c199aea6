import QtQuick 2.12
import DKQML 1.0

// One key of the keyboards and boxes: ground, optional picture and icon, a label
// that changes size, colour and alignment while pressed, and the key click.
Item {
    id: key

    property string label: ""
    property url picture: ""
    // Below 1 the ground colours the frame picture (the red keys).
    property real pictureOpacity: 1.0
    property url icon: ""
    property color ground: "transparent"
    property real radius: 0
    property color textColor: "white"
    property color pressedTextColor: textColor
    property real textSize: 20
    property real pressedTextSize: textSize
    property bool bold: false
    property bool pressedLeft: false
    readonly property bool down: area.pressed

    signal tapped()

    Rectangle {
        anchors.fill: parent
        color: key.ground
        radius: key.radius
    }

    Image {
        anchors.fill: parent
        source: key.picture
        visible: key.picture != ""
        opacity: key.pictureOpacity
        fillMode: Image.Stretch
    }

    Image {
        anchors.centerIn: parent
        width: parent.width * 0.6
        height: parent.height * 0.6
        source: key.icon
        visible: key.icon != ""
        fillMode: Image.PreserveAspectFit
    }

    Text {
        anchors.fill: parent
        anchors.leftMargin: 6 * DKStyle.dShowRatio_W
        anchors.rightMargin: 6 * DKStyle.dShowRatio_W
        text: key.label
        color: area.pressed ? key.pressedTextColor : key.textColor
        font.family: DKStyle.fontFamily
        font.pixelSize: Math.max(1, (area.pressed ? key.pressedTextSize : key.textSize) * DKStyle.dShowRatio_Min)
        font.bold: key.bold
        horizontalAlignment: area.pressed && key.pressedLeft ? Text.AlignLeft : Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    MouseArea {
        id: area
        anchors.fill: parent
        onPressed: DKClick.press()
        onReleased: DKClick.release()
        onClicked: key.tapped()
    }
}
