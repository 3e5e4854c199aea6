import QtQuick 2.12
import DKQML 1.0
import "history_rules.js" as Rules

// Measured and set temperature of the last half hour, from the link's ring.
// Drawn on a canvas once a second while the page is shown.
SettingListPage {
    id: page
    objectName: "temperatureHistory"
    title: qsTr("温度曲线")
    parentPage: "qrc:/ZuzAvaza_new/Design/Application/Setting/Setting.qml"

    property alias history: history
    readonly property color measuredColor: DKStyle.hot
    readonly property color setColor: "#4dd0ff"

    TemperatureHistoryState {
        id: history
    }

    Timer {
        objectName: "redrawTimer"
        interval: 1000
        repeat: true
        running: page.visible
        triggeredOnStart: true
        onTriggered: {
            history.refresh()
            canvas.requestPaint()
        }
    }

    Item {
        id: chart
        width: page.list.width
        height: page.list.height

        // ---- legend: the newest values ----
        Row {
            x: plot.x
            height: 36 * DKStyle.dShowRatio_H
            spacing: 40 * DKStyle.dShowRatio_W
            Repeater {
                model: [
                    { name: "measured", label: qsTr("实测"), color: page.measuredColor },
                    { name: "set", label: qsTr("设定"), color: page.setColor }
                ]
                Row {
                    height: parent.height
                    spacing: 10 * DKStyle.dShowRatio_W
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 30 * DKStyle.dShowRatio_W
                        height: 4 * DKStyle.dShowRatio_H
                        color: modelData.color
                    }
                    Text {
                        objectName: modelData.name + "Latest"
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData.label + " " + (modelData.name === "set" ? history.setText : history.measuredText)
                        color: "white"
                        font.family: DKStyle.fontFamily
                        font.pixelSize: 22 * DKStyle.dShowRatio_Min
                    }
                }
            }
        }

        // ---- the plot ----
        Rectangle {
            id: plot
            objectName: "plot"
            x: 70 * DKStyle.dShowRatio_W
            y: 44 * DKStyle.dShowRatio_H
            width: parent.width - x - 20 * DKStyle.dShowRatio_W
            height: parent.height - y - 62 * DKStyle.dShowRatio_H
            color: DKStyle.glass
            border.color: DKStyle.frame
            border.width: 1

            function yOf(v) {
                // A reading under the axis (a faulty probe) stays on the bottom line.
                var r = Math.max(0, (v - history.axis.lo) / (history.axis.hi - history.axis.lo))
                return height - r * height
            }

            Canvas {
                id: canvas
                objectName: "canvas"
                anchors.fill: parent

                function curve(ctx, values, color, lineWidth) {
                    ctx.strokeStyle = color
                    ctx.lineWidth = lineWidth * DKStyle.dShowRatio_Min
                    ctx.beginPath()
                    var drawing = false
                    for (var i = 0; i < values.length; ++i) {
                        if (values[i] === null) {
                            drawing = false
                            continue
                        }
                        var x = width - i * history.step / Rules.spanSeconds * width
                        var y = plot.yOf(values[i])
                        if (drawing)
                            ctx.lineTo(x, y)
                        else
                            ctx.moveTo(x, y)
                        drawing = true
                    }
                    ctx.stroke()
                }

                onPaint: {
                    var ctx = getContext("2d")
                    ctx.reset()
                    ctx.strokeStyle = Qt.rgba(1, 1, 1, 0.15)
                    ctx.lineWidth = 1
                    ctx.beginPath()
                    for (var v = history.axis.lo; v <= history.axis.hi; v += history.axis.step) {
                        ctx.moveTo(0, plot.yOf(v))
                        ctx.lineTo(width, plot.yOf(v))
                    }
                    for (var m = 5; m < 30; m += 5) {
                        ctx.moveTo(width - m / 30 * width, 0)
                        ctx.lineTo(width - m / 30 * width, height)
                    }
                    ctx.stroke()
                    // The set point wider and below, so it still shows where the two meet.
                    curve(ctx, history.setSeries, page.setColor, 6)
                    curve(ctx, history.measuredSeries, page.measuredColor, 2)
                }
            }

            Text {
                objectName: "noData"
                anchors.centerIn: parent
                visible: !history.hasData
                text: qsTr("暂无数据")
                color: DKStyle.label
                font.family: DKStyle.fontFamily
                font.pixelSize: 24 * DKStyle.dShowRatio_Min
            }
        }

        // ---- temperature axis ----
        Text {
            objectName: "unitLabel"
            anchors.right: plot.left
            anchors.rightMargin: 8 * DKStyle.dShowRatio_W
            anchors.verticalCenter: parent.top
            anchors.verticalCenterOffset: 18 * DKStyle.dShowRatio_H
            text: history.suffix
            color: DKStyle.label
            font.family: DKStyle.fontFamily
            font.pixelSize: 20 * DKStyle.dShowRatio_Min
        }
        Repeater {
            objectName: "temperatureTicks"
            model: Math.round((history.axis.hi - history.axis.lo) / history.axis.step) + 1
            Text {
                objectName: "temperatureTick" + index
                readonly property real value: history.axis.lo + index * history.axis.step
                anchors.right: plot.left
                anchors.rightMargin: 8 * DKStyle.dShowRatio_W
                y: plot.y + plot.yOf(value) - height / 2
                text: value
                color: "white"
                font.family: DKStyle.fontFamily
                font.pixelSize: 18 * DKStyle.dShowRatio_Min
            }
        }

        // ---- time axis: minutes ago ----
        Repeater {
            model: 7
            Text {
                objectName: "minuteTick" + index
                readonly property int minutes: 30 - index * 5
                x: plot.x + index / 6 * plot.width - width / 2
                y: plot.y + plot.height + 4 * DKStyle.dShowRatio_H
                text: minutes
                color: "white"
                font.family: DKStyle.fontFamily
                font.pixelSize: 18 * DKStyle.dShowRatio_Min
            }
        }
        Text {
            objectName: "timeAxisTitle"
            x: plot.x
            width: plot.width
            y: plot.y + plot.height + 28 * DKStyle.dShowRatio_H
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("分钟前")
            color: DKStyle.label
            font.family: DKStyle.fontFamily
            font.pixelSize: 20 * DKStyle.dShowRatio_Min
        }
    }
}
