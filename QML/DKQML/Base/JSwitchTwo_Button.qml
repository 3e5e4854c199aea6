import QtQuick 2.12
import DKQML 1.0

// Two adjacent halves; the chosen one (currIndex) is red.
Item {
    id: root

    property string btn0_text: ""
    property string btn2_text: ""
    property int currIndex: 1
    property color bk0color: DKStyle.strip
    property color bk2color: DKStyle.strip
    property color tag_color: "white"
    property real font_pSize: 20
    property real radius: 8 * DKStyle.dShowRatio_Min

    signal click(int index)
    signal press(int index)
    signal release(int index)

    function paint() {
        bk0color = currIndex === 0 ? "#FF0000" : DKStyle.strip
        bk2color = currIndex === 1 ? "#FF0000" : DKStyle.strip
    }

    onCurrIndexChanged: paint()
    Component.onCompleted: paint()

    implicitWidth: 320 * DKStyle.dShowRatio_W
    implicitHeight: 70 * DKStyle.dShowRatio_H

    Row {
        anchors.fill: parent

        Repeater {
            model: 2
            Rectangle {
                objectName: "half" + index
                width: root.width / 2
                height: root.height
                radius: root.radius
                color: index === 0 ? root.bk0color : root.bk2color
                border.color: DKStyle.frame
                border.width: 1

                Text {
                    anchors.fill: parent
                    anchors.leftMargin: 6 * DKStyle.dShowRatio_W
                    anchors.rightMargin: 6 * DKStyle.dShowRatio_W
                    text: index === 0 ? root.btn0_text : root.btn2_text
                    color: half.pressed ? DKStyle.pressed : root.tag_color
                    font.family: DKStyle.fontFamily
                    font.pixelSize: Math.max(1, root.font_pSize * DKStyle.dShowRatio_Min)
                    // A long word of some languages ("Semiautomático") shrinks a little
                    // rather than touch the edges.
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Math.max(1, Math.round(font.pixelSize * 0.75))
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }

                MouseArea {
                    id: half
                    anchors.fill: parent
                    onPressed: {
                        DKClick.press()
                        root.press(index)
                    }
                    onReleased: {
                        DKClick.release()
                        root.release(index)
                    }
                    onClicked: {
                        root.currIndex = index
                        root.paint()
                        root.click(index)
                    }
                }
            }
        }
    }
}
