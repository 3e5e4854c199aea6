import QtQuick 2.12
import DKQML 1.0

// Countdown digits of one station; a tap opens the time page.
Item {
    id: counter

    property string text
    property string label
    property real digitSize: 110
    // The controller is silent: the digits are no longer live.
    property bool stale: false

    signal tapped()

    Text {
        font.family: DKStyle.fontFamily
        anchors.left: parent.left
        anchors.leftMargin: 14 * DKStyle.dShowRatio_W
        anchors.verticalCenter: parent.verticalCenter
        visible: counter.label !== ""
        text: counter.label
        color: DKStyle.label
        font.pixelSize: 26 * DKStyle.dShowRatio_Min
    }
    Image {
        anchors.centerIn: digits
        width: digits.width * 1.3
        height: digits.height * 1.1
        source: "qrc:/ZuzAvaza_new/Image/digit_shadow.png"
        fillMode: Image.Stretch
    }
    Text {
        id: digits
        font.family: DKStyle.fontFamily
        objectName: "digits"
        anchors.centerIn: parent
        text: counter.text
        color: counter.stale ? DKStyle.stale : "#2a9dff"
        style: Text.Raised
        styleColor: "#0a1a4a"
        font.pixelSize: counter.digitSize
        font.bold: true
    }
    ZuzAvazaTouch {
        anchors.fill: parent
        onClicked: counter.tapped()
    }
}
