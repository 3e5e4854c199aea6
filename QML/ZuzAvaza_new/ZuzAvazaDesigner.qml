import QtQuick 2.12
import DKQML 1.0
import "Design"

// Frame of the work screen: background picture, top bar, work area and bottom bar.
Item {
    id: designer
    objectName: "ZuzAvazaDesigner"

    property string component_src: ""
    property var input_para: ({})
    property alias background: bk
    property alias topBar: topBar
    property alias workArea: workArea
    property alias bottomBar: bottomBar

    width: 800 * DKStyle.dShowRatio_W
    height: 480 * DKStyle.dShowRatio_H

    Component.onCompleted: {
        m_para.software_title = "Press Deck " + m_para.software_vision
    }

    Connections {
        target: cpp_signal
        onUpdate_zuzavaza_Backimg: bk.source = "qrc:/ZuzAvaza_new/Image/" + strImageName
    }

    Image {
        id: bk
        objectName: "background"
        anchors.fill: parent
        fillMode: Image.Stretch
        // Set as the page is made, before the page code runs (see the work area).
        source: "qrc:/ZuzAvaza_new/Image/" + cpp_para.try_get_para("backimg", "壁纸1.png")
    }

    Item {
        id: topBar
        objectName: "topBar"
        anchors.top: parent.top
        width: parent.width
        height: 90 * DKStyle.dShowRatio_H

        ZuzAvazaWorkTopBar {
            objectName: "workTop"
            anchors.fill: parent
        }
    }

    Item {
        id: workArea
        objectName: "workArea"
        anchors.top: topBar.bottom
        anchors.bottom: bottomBar.top
        width: parent.width

        ZuzAvazaWork {
            objectName: "work"
            anchors.fill: parent
        }
    }

    Item {
        id: bottomBar
        objectName: "bottomBar"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 5 * DKStyle.dShowRatio_H
        width: parent.width
        height: 90 * DKStyle.dShowRatio_H

        ZuzAvazaWorkBottomBar {
            objectName: "workBottom"
            anchors.fill: parent
        }
    }
}
