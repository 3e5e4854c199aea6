import QtQuick 2.12
import "Design"

// The work screen: background, top bar, middle area and bottom bar.
Item {
    id: designer

    property string component_src
    property var input_para

    anchors.fill: parent

    Image {
        id: background
        objectName: "background"
        anchors.fill: parent
        fillMode: Image.Stretch
    }

    ZuzAvazaWorkTopBar {
        id: topBar
        objectName: "workTopBar"
        width: parent.width
        height: 90 * dShowRatio_H
    }

    ZuzAvazaWork {
        id: work
        objectName: "work"
        y: topBar.height
        width: parent.width
        height: bottomBar.y - y
    }

    ZuzAvazaWorkBottomBar {
        id: bottomBar
        objectName: "workBottomBar"
        y: parent.height - height - 5 * dShowRatio_H
        width: parent.width
        height: 90 * dShowRatio_H
    }

    Connections {
        target: cpp_signal
        onUpdate_zuzavaza_Backimg: background.source = "qrc:/ZuzAvaza_new/Image/" + strImageName
    }

    Component.onCompleted: {
        m_para.software_title = "Press Deck " + m_para.software_vision
        background.source = "qrc:/ZuzAvaza_new/Image/" + cpp_para.try_get_para("backimg", "壁纸1.png")
    }
}
