import QtQuick 2.12
import DKQML 1.0
import "../Setting"

// List page of the account pages: background, title box, red return key and
// the area below them for the page's content.
Item {
    id: frame

    property string title: ""
    default property alias content: body.data
    readonly property alias body: body

    signal goBack()

    width: 800 * DKStyle.dShowRatio_W
    height: 480 * DKStyle.dShowRatio_H

    Image {
        anchors.fill: parent
        source: "qrc:/ZuzAvaza_new/Image/bk_0.png"
    }

    // Keeps touches from reaching anything below the page.
    MouseArea {
        anchors.fill: parent
    }

    Rectangle {
        id: titleBox
        x: 10 * DKStyle.dShowRatio_W
        y: 10 * DKStyle.dShowRatio_H
        width: 610 * DKStyle.dShowRatio_W
        height: 55 * DKStyle.dShowRatio_H
        color: DKStyle.panel
        border.color: DKStyle.frame
        border.width: 2
        radius: 4 * DKStyle.dShowRatio_Min
        Text {
            objectName: "title"
            anchors.fill: parent
            anchors.margins: 6 * DKStyle.dShowRatio_Min
            text: frame.title
            color: "white"
            font.family: DKStyle.fontFamily
            font.pixelSize: Math.max(1, 28 * DKStyle.dShowRatio_Min)
            fontSizeMode: Text.Fit
            minimumPixelSize: 10
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }

    ReturnKey {
        x: titleBox.x + titleBox.width + 20 * DKStyle.dShowRatio_W
        y: titleBox.y
        height: titleBox.height
        onClicked: frame.goBack()
    }

    Item {
        id: body
        x: 10 * DKStyle.dShowRatio_W
        y: titleBox.y + titleBox.height + 10 * DKStyle.dShowRatio_H
        width: 780 * DKStyle.dShowRatio_W
        height: frame.height - y - 10 * DKStyle.dShowRatio_H
        clip: true
    }
}
