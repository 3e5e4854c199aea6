import QtQuick 2.12
import DKQML 1.0

// List page of the settings: plain background, title box, red return key and
// a scrolling column below them. The page's children go into the column.
Item {
    id: page

    property string component_src: ""
    property var input_para: ({})
    property string title: ""
    // Where return leads.
    property string parentPage: ""
    default property alias content: column.data
    property alias column: column
    property alias list: list

    signal returned()

    width: 800 * DKStyle.dShowRatio_W
    height: 480 * DKStyle.dShowRatio_H

    function goBack() {
        returned()
        if (parentPage !== "")
            show_qml(parentPage, m_root)
    }

    Image {
        anchors.fill: parent
        source: "qrc:/ZuzAvaza_new/Image/bk_0.png"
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
            text: page.title
            color: "white"
            font.family: DKStyle.fontFamily
            font.pixelSize: 28 * DKStyle.dShowRatio_Min
            font.bold: true
            fontSizeMode: Text.Fit
            minimumPixelSize: 12
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }

    ReturnKey {
        anchors.right: parent.right
        anchors.rightMargin: 10 * DKStyle.dShowRatio_W
        y: titleBox.y
        onClicked: page.goBack()
    }

    Flickable {
        id: list
        objectName: "list"
        x: 10 * DKStyle.dShowRatio_W
        y: titleBox.y + titleBox.height + 10 * DKStyle.dShowRatio_H
        width: parent.width - 20 * DKStyle.dShowRatio_W
        height: parent.height - y - 10 * DKStyle.dShowRatio_H
        clip: true
        contentWidth: width
        contentHeight: column.height
        boundsBehavior: Flickable.StopAtBounds
        Column {
            id: column
            width: list.width
            spacing: 6 * DKStyle.dShowRatio_H
        }
    }
}
