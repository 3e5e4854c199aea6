import QtQuick 2.12
import QtQuick.Controls 2.5
import DKQML 1.0
// Qualified: QtQuick has a type of its own called Application.
import "." as Pages

// The two pages of the application page, swiped sideways, with page dots.
Item {
    id: mainApp

    property QtObject appState
    property alias view: swipe
    property alias presetPage: presetPage
    property alias ownPage: ownPage

    Component.onCompleted: cpp_tool.send_cmd("ZuzAvazaMotion", "Qml##ResetE05Count")

    SwipeView {
        id: swipe
        objectName: "swipeView"
        anchors.fill: parent
        clip: true
        // Read once: the state does not change it while the page is shown.
        currentIndex: mainApp.appState.tabIndex
        // A badge goes with the page it was shown on.
        onCurrentIndexChanged: ownPage.hideBadges()

        MaterialSelect {
            id: presetPage
            objectName: "materialSelect"
            appState: mainApp.appState
        }
        Pages.Application {
            id: ownPage
            objectName: "application"
            appState: mainApp.appState
        }
    }

    Row {
        objectName: "pageDots"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        spacing: 10 * DKStyle.dShowRatio_W
        Repeater {
            model: swipe.count
            Rectangle {
                objectName: "dot" + index
                width: 10 * DKStyle.dShowRatio_W
                height: 10 * DKStyle.dShowRatio_H
                radius: width / 2
                color: index === swipe.currentIndex ? "white" : "gray"
            }
        }
    }
}
