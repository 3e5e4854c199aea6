import QtQuick 2.12
import DKQML 1.0
import "qrc:/DKQML/Function"

// One full-width entry of a settings list; with para_name its value box shows the key.
JButton_Text_Add {
    id: entry
    property bool current: false
    width: 780 * DKStyle.dShowRatio_W
    height: 80 * DKStyle.dShowRatio_H
    radius: 6 * DKStyle.dShowRatio_Min
    bkcolor: current ? "#ff8800" : DKStyle.panel
    border_color: DKStyle.frame
    font_pSize: 26
    isUsebkColorAsEnterColor: true
    tapAtOnce: true

    // A tap on the entry, or on its value box.
    signal chosen()
    onClick: chosen()

    Image {
        visible: entry.current
        anchors.right: parent.right
        anchors.rightMargin: 30 * DKStyle.dShowRatio_W
        anchors.verticalCenter: parent.verticalCenter
        width: 50 * DKStyle.dShowRatio_Min
        height: width
        source: "qrc:/ZuzAvaza_new/Image/tick.png"
        fillMode: Image.PreserveAspectFit
    }

    // A drag that starts on the box is no tap, as on the entry.
    TapArea {
        objectName: "valueBoxTap"
        anchors.fill: entry.valueBox
        visible: entry.valueBox.visible
        tapAtOnce: true
        onClick: entry.chosen()
    }
}
