import QtQuick 2.12
import DKQML 1.0

// Clock tile of the top bars: date and time, refreshed every ten seconds.
Rectangle {
    id: tile

    property string strClock: clockText()

    function clockText() {
        return new Date().toLocaleString(Qt.locale("de_DE"), "  yy-MM-dd  hh:mm")
    }

    width: 280 * DKStyle.dShowRatio_W
    height: 65 * DKStyle.dShowRatio_H
    radius: 8 * DKStyle.dShowRatio_Min
    color: DKStyle.panel
    border.color: DKStyle.frame
    border.width: 2

    Timer {
        interval: 10000
        repeat: true
        running: true
        onTriggered: tile.strClock = tile.clockText()
    }

    Text {
        font.family: DKStyle.fontFamily
        objectName: "clock"
        anchors.centerIn: parent
        text: tile.strClock
        color: "white"
        font.pixelSize: 28 * DKStyle.dShowRatio_Min
    }
}
