import QtQuick 2.12
import DKQML 1.0

// Stand-in for a page that is not built yet: its title and a return key to
// the page it was opened from (the work screen unless told otherwise), so a
// tap never leaves the operator on an empty screen.
Item {
    id: page
    objectName: "placeholderPage"

    property string component_src: ""
    property var input_para: ({})
    property string title: ""
    property string backPage: "qrc:/ZuzAvaza_new/ZuzAvazaDesigner.qml"

    // Nothing was changed here: the work screen need not resend the material.
    function goBack() {
        cpp_para.set_para("m_nNeedSetPara", "0")
        show_qml(backPage, m_root)
    }

    width: 800 * DKStyle.dShowRatio_W
    height: 480 * DKStyle.dShowRatio_H

    Image {
        anchors.fill: parent
        source: "qrc:/ZuzAvaza_new/Image/bk_0.png"
    }

    Rectangle {
        id: titleBox
        x: 10 * DKStyle.dShowRatio_W
        y: 10 * DKStyle.dShowRatio_H
        width: 620 * DKStyle.dShowRatio_W
        height: 90 * DKStyle.dShowRatio_H
        color: DKStyle.panel
        border.color: DKStyle.frame
        border.width: 2
        radius: 4 * DKStyle.dShowRatio_Min
        Text {
            objectName: "title"
            anchors.fill: parent
            anchors.margins: 10 * DKStyle.dShowRatio_Min
            text: page.title
            color: "white"
            font.family: DKStyle.fontFamily
            font.pixelSize: 40 * DKStyle.dShowRatio_Min
            font.bold: true
            fontSizeMode: Text.Fit
            minimumPixelSize: 12
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }

    Item {
        objectName: "returnKey"
        anchors.right: parent.right
        anchors.rightMargin: 10 * DKStyle.dShowRatio_W
        y: titleBox.y
        width: 150 * DKStyle.dShowRatio_W
        height: 90 * DKStyle.dShowRatio_H
        Rectangle {
            anchors.fill: parent
            color: DKStyle.danger
            border.color: DKStyle.frame
            border.width: 2
            radius: 6 * DKStyle.dShowRatio_Min
        }
        Image {
            anchors.centerIn: parent
            width: Math.min(parent.width, parent.height) * 0.6
            height: width
            source: "qrc:/ZuzAvaza_new/Image/return.png"
            fillMode: Image.PreserveAspectFit
        }
        MouseArea {
            anchors.fill: parent
            onPressed: DKClick.press()
            onReleased: DKClick.release()
            onClicked: page.goBack()
        }
    }

    Text {
        objectName: "notice"
        anchors.centerIn: parent
        width: parent.width - 40 * DKStyle.dShowRatio_W
        text: qsTr("此页面暂未开放")
        color: DKStyle.label
        font.family: DKStyle.fontFamily
        font.pixelSize: 32 * DKStyle.dShowRatio_Min
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 12
        horizontalAlignment: Text.AlignHCenter
    }
}
