import QtQuick 2.12
import DKQML 1.0
import "js/work_rules.js" as Rules

// One station's time segments: numbered buttons and "+" while not full.
Item {
    id: row

    property int count: 1
    property int selected: -1

    signal select(int index)
    signal hold(int index)
    signal add()

    readonly property real gap: 10 * DKStyle.dShowRatio_W
    readonly property real buttonWidth: Rules.segmentButtonWidth(width, count, gap)

    // Placed by index rather than by a positioner, so the places hold at once.
    Item {
        anchors.fill: parent

        Repeater {
            model: row.count
            Rectangle {
                objectName: "segment" + index
                x: index * (row.buttonWidth + row.gap)
                width: row.buttonWidth
                height: row.height
                radius: height / 2
                color: index === row.selected ? DKStyle.accent : DKStyle.key
                border.color: DKStyle.frame
                border.width: 1

                Text {
                    font.family: DKStyle.fontFamily
                    anchors.centerIn: parent
                    text: index + 1
                    color: "white"
                    font.pixelSize: Math.min(row.height * 0.55, 28 * DKStyle.dShowRatio_Min)
                    font.bold: true
                }
                ZuzAvazaTouch {
                    anchors.fill: parent
                    onClicked: row.select(index)
                    onPressAndHold: row.hold(index)
                }
            }
        }

        Rectangle {
            objectName: "segmentAdd"
            visible: Rules.canAdd(row.count)
            x: row.count * (row.buttonWidth + row.gap)
            width: row.buttonWidth
            height: row.height
            radius: height / 2
            color: DKStyle.key
            border.color: DKStyle.frame
            border.width: 1

            Text {
                font.family: DKStyle.fontFamily
                anchors.centerIn: parent
                text: "+"
                color: "white"
                font.pixelSize: Math.min(row.height * 0.7, 34 * DKStyle.dShowRatio_Min)
                font.bold: true
            }
            ZuzAvazaTouch {
                anchors.fill: parent
                onClicked: row.add()
            }
        }
    }
}
