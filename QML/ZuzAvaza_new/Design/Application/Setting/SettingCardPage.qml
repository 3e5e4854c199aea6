import QtQuick 2.12
import DKQML 1.0

// Card page of the settings: blue ground, a white card with a light-blue title
// strip and the close icon at its right. The page's children go on the card.
Item {
    id: page

    property string component_src: ""
    property var input_para: ({})
    property string title: ""
    property string parentPage: "qrc:/ZuzAvaza_new/Design/Application/Setting/Setting.qml"
    default property alias content: body.data
    property alias card: card
    property alias body: body

    signal titleTapped()
    signal closed()

    width: 800 * DKStyle.dShowRatio_W
    height: 480 * DKStyle.dShowRatio_H

    function close() {
        closed()
        show_qml(parentPage, m_root)
    }

    Rectangle {
        anchors.fill: parent
        color: "#4984DB"
    }

    Rectangle {
        id: card
        x: 40 * DKStyle.dShowRatio_W
        y: 30 * DKStyle.dShowRatio_H
        width: parent.width - 80 * DKStyle.dShowRatio_W
        height: parent.height - 60 * DKStyle.dShowRatio_H
        radius: 16 * DKStyle.dShowRatio_Min
        color: "white"
        clip: true

        Rectangle {
            id: strip
            width: parent.width
            height: 70 * DKStyle.dShowRatio_H
            radius: card.radius
            color: "#cae0f9"
            // Square lower corners.
            Rectangle {
                width: parent.width
                height: parent.radius
                anchors.bottom: parent.bottom
                color: parent.color
            }
            Text {
                objectName: "title"
                anchors.fill: parent
                anchors.leftMargin: 80 * DKStyle.dShowRatio_W
                anchors.rightMargin: 80 * DKStyle.dShowRatio_W
                text: page.title
                color: DKStyle.panel
                font.family: DKStyle.fontFamily
                font.pixelSize: 28 * DKStyle.dShowRatio_Min
                font.bold: true
                fontSizeMode: Text.Fit
                minimumPixelSize: 12
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            MouseArea {
                objectName: "titleStrip"
                anchors.fill: parent
                anchors.rightMargin: 80 * DKStyle.dShowRatio_W
                onPressed: DKClick.press()
                onReleased: DKClick.release()
                onClicked: page.titleTapped()
            }
        }

        // The icon is drawn in light strokes: a dark disc keeps it visible.
        Rectangle {
            anchors.centerIn: closeKey
            width: Math.min(closeKey.width, closeKey.height) * 0.9
            height: width
            radius: width / 2
            color: DKStyle.panel
        }
        JColor_Icon {
            id: closeKey
            objectName: "closeKey"
            anchors.right: parent.right
            anchors.rightMargin: 8 * DKStyle.dShowRatio_W
            anchors.verticalCenter: strip.verticalCenter
            width: 60 * DKStyle.dShowRatio_W
            height: 60 * DKStyle.dShowRatio_H
            icon_src: "qrc:/ZuzAvaza_new/Image/关闭.png"
            icon_src_checked: "qrc:/ZuzAvaza_new/Image/关闭_check.png"
            icon_normal_color: DKStyle.frame
            icon_checked_color: DKStyle.accent
            onClick: page.close()
        }

        Item {
            id: body
            objectName: "body"
            x: 0
            y: strip.height
            width: parent.width
            height: parent.height - strip.height
        }
    }
}
