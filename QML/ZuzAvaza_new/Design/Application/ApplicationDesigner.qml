import QtQuick 2.12
import DKQML 1.0
import "Setting"

// Application page: the clock bar and the two swiped pages (presets; own
// materials and the menu). Choosing a material is the way back to work, the
// return key the way back without changing anything.
Item {
    id: designer
    objectName: "ApplicationDesigner"

    property string component_src: ""
    property var input_para: ({})
    property alias appState: app
    property alias background: bk
    property alias mainApp: mainApp

    width: 800 * DKStyle.dShowRatio_W
    height: 480 * DKStyle.dShowRatio_H

    ApplicationState {
        id: app
        onNavigate: show_qml(url, m_root)
    }

    Component.onCompleted: {
        m_para.software_title = "Press Deck " + m_para.software_vision
        bk.source = "qrc:/ZuzAvaza_new/Image/" + cpp_para.try_get_para("backimg", "壁纸1.png")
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
    }

    // Nothing below the page may take a touch.
    MouseArea {
        anchors.fill: parent
    }

    ApplicationTopBar {
        objectName: "applicationTopBar"
        width: parent.width
        height: 90 * DKStyle.dShowRatio_H
    }

    MainApp {
        id: mainApp
        objectName: "mainApp"
        appState: app
        y: 70 * DKStyle.dShowRatio_H
        width: parent.width
        height: 400 * DKStyle.dShowRatio_H
    }

    ReturnKey {
        anchors.right: parent.right
        anchors.rightMargin: 10 * DKStyle.dShowRatio_W
        y: 10 * DKStyle.dShowRatio_H
        onClicked: app.leave()
    }
}
