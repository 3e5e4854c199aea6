import QtQuick 2.12
import DKQML 1.0
import "../Setting"

// What happened at this press, newest first: a filter, the alarm counts of the
// last week, and the entries. Only the rows on screen are made.
SettingListPage {
    id: page
    objectName: "eventHistory"
    title: qsTr("事件记录")
    parentPage: "qrc:/ZuzAvaza_new/Design/Application/AboutMachine/AboutMachine.qml"

    property alias events: events
    property alias view: rows

    EventHistoryState {
        id: events
    }
    Component.onCompleted: events.refresh()

    Connections {
        target: events.log
        ignoreUnknownSignals: true
        onChanged: events.refresh()
    }

    Row {
        id: filters
        spacing: 15 * DKStyle.dShowRatio_W
        Repeater {
            model: [
                { name: "all", text: qsTr("全部") },
                { name: "alarms", text: qsTr("报警") },
                { name: "work", text: qsTr("工作") }
            ]
            JButton_Text {
                objectName: "filter_" + modelData.name
                width: 150 * DKStyle.dShowRatio_W
                height: 55 * DKStyle.dShowRatio_H
                btn_text: modelData.text
                bkcolor: events.filter === modelData.name ? DKStyle.accent : DKStyle.key
                border_color: DKStyle.frame
                font_pSize: 22
                onClick: events.choose(modelData.name)
            }
        }
    }

    Text {
        objectName: "alarmCounts"
        width: 780 * DKStyle.dShowRatio_W
        height: 36 * DKStyle.dShowRatio_H
        text: qsTr("近7天报警次数") + ": " + events.countsText
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: DKStyle.label
        font.family: DKStyle.fontFamily
        font.pixelSize: 20 * DKStyle.dShowRatio_Min
        verticalAlignment: Text.AlignVCenter
    }

    ListView {
        id: rows
        objectName: "rows"
        width: 780 * DKStyle.dShowRatio_W
        height: page.list.height - filters.height - 36 * DKStyle.dShowRatio_H - 2 * page.column.spacing
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: events.count
        delegate: Rectangle {
            objectName: "row_" + index
            readonly property var entry: events.row(index, events.revision)
            readonly property bool alarm: entry.kind === "alarm" || entry.kind === "estop"
                                          || entry.kind === "curtain" || entry.kind === "silence"
            width: 780 * DKStyle.dShowRatio_W
            height: 50 * DKStyle.dShowRatio_H
            color: DKStyle.panel
            border.color: DKStyle.frame
            border.width: 1
            Row {
                x: 10 * DKStyle.dShowRatio_W
                height: parent.height
                spacing: 10 * DKStyle.dShowRatio_W
                Text {
                    objectName: "time"
                    width: 200 * DKStyle.dShowRatio_W
                    height: parent.height
                    text: entry.time || ""
                    color: DKStyle.label
                    font.family: DKStyle.fontFamily
                    font.pixelSize: 19 * DKStyle.dShowRatio_Min
                    verticalAlignment: Text.AlignVCenter
                }
                Text {
                    objectName: "kind"
                    width: 250 * DKStyle.dShowRatio_W
                    height: parent.height
                    text: events.kindText(entry.kind)
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 12
                    elide: Text.ElideRight
                    color: alarm ? DKStyle.hot : "white"
                    font.family: DKStyle.fontFamily
                    font.pixelSize: 21 * DKStyle.dShowRatio_Min
                    verticalAlignment: Text.AlignVCenter
                }
                Text {
                    objectName: "detail"
                    width: 200 * DKStyle.dShowRatio_W
                    height: parent.height
                    text: events.detailText(entry)
                    // Names are shown as they are: a name never becomes markup.
                    textFormat: Text.PlainText
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 12
                    elide: Text.ElideRight
                    color: "white"
                    font.family: DKStyle.fontFamily
                    font.pixelSize: 21 * DKStyle.dShowRatio_Min
                    verticalAlignment: Text.AlignVCenter
                }
                Text {
                    objectName: "who"
                    width: 90 * DKStyle.dShowRatio_W
                    height: parent.height
                    text: entry.user || ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: DKStyle.label
                    font.family: DKStyle.fontFamily
                    font.pixelSize: 19 * DKStyle.dShowRatio_Min
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
        Text {
            objectName: "empty"
            anchors.centerIn: parent
            visible: events.count === 0
            text: qsTr("暂无记录")
            color: DKStyle.label
            font.family: DKStyle.fontFamily
            font.pixelSize: 24 * DKStyle.dShowRatio_Min
        }
    }
}
