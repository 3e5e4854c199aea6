import QtQuick 2.12
import DKQML 1.0
import "../"

// Top bar of the application page: the clock, as on the work screen.
Item {
    ZuzAvazaClock {
        objectName: "clockTile"
        x: 12 * DKStyle.dShowRatio_W
        anchors.verticalCenter: parent.verticalCenter
    }
}
