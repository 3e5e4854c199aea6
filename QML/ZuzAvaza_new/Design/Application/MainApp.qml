import QtQuick 2.12
import QtQml.Models 2.12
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

    // A snapping list rather than the Controls 2 swipe view: the page opens
    // without loading that module first, and the view keeps the swipe view's
    // face (currentIndex, count, setCurrentIndex, contentItem as the flickable).
    Item {
        id: swipe
        objectName: "swipeView"
        anchors.fill: parent
        clip: true

        property alias currentIndex: list.currentIndex
        readonly property alias count: list.count
        readonly property alias contentItem: list

        function setCurrentIndex(index) {
            list.currentIndex = index
        }

        ListView {
            id: list
            anchors.fill: parent
            orientation: ListView.Horizontal
            snapMode: ListView.SnapOneItem
            highlightRangeMode: ListView.StrictlyEnforceRange
            highlightMoveDuration: 250
            boundsBehavior: Flickable.StopAtBounds
            cacheBuffer: width
            // Read once: the state does not change it while the page is shown.
            currentIndex: mainApp.appState.tabIndex
            // A badge goes with the page it was shown on.
            onCurrentIndexChanged: ownPage.hideBadges()

            model: ObjectModel {
                MaterialSelect {
                    id: presetPage
                    objectName: "materialSelect"
                    width: list.width
                    height: list.height
                    appState: mainApp.appState
                    moving: list.moving
                }
                Pages.Application {
                    id: ownPage
                    objectName: "application"
                    width: list.width
                    height: list.height
                    appState: mainApp.appState
                    moving: list.moving
                }
            }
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
