import QtQuick 2.12
import DKQML 1.0

// The big text of an alarm panel. It is read whole in every language: it
// shrinks (and wraps between words) until it fits the box.
Text {
    anchors.centerIn: parent
    width: parent.width - 60 * DKStyle.dShowRatio_W
    height: parent.height - 60 * DKStyle.dShowRatio_H
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    wrapMode: Text.WordWrap
    fontSizeMode: Text.Fit
    minimumPixelSize: 12
    font.family: DKStyle.fontFamily
    font.bold: true
}
