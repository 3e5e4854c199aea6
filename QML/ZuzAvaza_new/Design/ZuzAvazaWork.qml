import QtQuick 2.12
import DKQML 1.0

// Middle of the work screen: temperature, pressure and the countdown with
// its time segments, laid out over the work state, which is loaded afresh
// on every visit from the material file and the global store.
Item {
    id: work

    // The values shown and the actions; the page only lays them out.
    property alias workState: ws
    readonly property string pagePath: "qrc:/ZuzAvaza_new/Design/"

    function openPage(file) {
        show_qml(pagePath + file, m_root)
    }

    ZuzAvazaWorkState {
        id: ws
    }

    Component.onCompleted: ws.load()

    // ---------------- left column: temperature and pressure ----------------
    ZuzAvazaBar {
        objectName: "temperatureBar"
        x: 14 * DKStyle.dShowRatio_W
        y: 4 * DKStyle.dShowRatio_H
        width: 378 * DKStyle.dShowRatio_W
        height: 8 * DKStyle.dShowRatio_H
        picture: "qrc:/ZuzAvaza_new/Image/bar_temp.png"
        fill: DKStyle.hot
        rate: ws.temperatureRate
    }

    Rectangle {
        id: temperaturePanel
        objectName: "temperaturePanel"
        x: 14 * DKStyle.dShowRatio_W
        y: 16 * DKStyle.dShowRatio_H
        width: 378 * DKStyle.dShowRatio_W
        height: 200 * DKStyle.dShowRatio_H
        radius: 10 * DKStyle.dShowRatio_Min
        color: DKStyle.glass
        border.color: DKStyle.frame
        border.width: 2
        enabled: ws.bTempEnabled

        Rectangle {
            id: setStrip
            x: 2
            y: 2
            width: parent.width - 4
            height: 50 * DKStyle.dShowRatio_H
            radius: parent.radius
            color: DKStyle.strip
            Text {
                font.family: DKStyle.fontFamily
                anchors.left: parent.left
                anchors.leftMargin: 20 * DKStyle.dShowRatio_W
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("设定:")
                color: "white"
                font.pixelSize: 26 * DKStyle.dShowRatio_Min
            }
            Text {
                font.family: DKStyle.fontFamily
                objectName: "setTemperature"
                anchors.right: parent.right
                anchors.rightMargin: 20 * DKStyle.dShowRatio_W
                anchors.verticalCenter: parent.verticalCenter
                text: ws.strSetTemp
                color: DKStyle.hot
                font.pixelSize: 30 * DKStyle.dShowRatio_Min
                font.bold: true
            }
        }
        Text {
            font.family: DKStyle.fontFamily
            objectName: "actTemperature"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: setStrip.bottom
            anchors.bottom: parent.bottom
            verticalAlignment: Text.AlignVCenter
            text: ws.strActShown
            color: ws.bStale ? DKStyle.stale : DKStyle.hot
            font.pixelSize: 100 * DKStyle.dShowRatio_Min
            font.bold: true
        }
        ZuzAvazaTouch {
            anchors.fill: parent
            onClicked: {
                ws.releaseLock()
                work.openPage("TemperatureSet.qml")
            }
        }
        // The live temperature stays bright; the badge says taps are ignored.
        ZuzAvazaLockMark {
            objectName: "temperatureLock"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 8 * DKStyle.dShowRatio_Min
            visible: !temperaturePanel.enabled
        }
    }

    Item {
        id: pressurePanel
        objectName: "pressurePanel"
        x: 14 * DKStyle.dShowRatio_W
        y: 225 * DKStyle.dShowRatio_H
        width: 378 * DKStyle.dShowRatio_W
        height: 70 * DKStyle.dShowRatio_H

        Rectangle {
            objectName: "pressureCommon"
            anchors.fill: parent
            visible: !ws.bSeparate
            radius: 10 * DKStyle.dShowRatio_Min
            color: DKStyle.glass
            border.color: DKStyle.frame
            border.width: 2
            Text {
                font.family: DKStyle.fontFamily
                anchors.centerIn: parent
                text: qsTr("%1psi").arg(ws.nDestPressCount)
                color: "white"
                font.pixelSize: 36 * DKStyle.dShowRatio_Min
                font.bold: true
            }
            ZuzAvazaTouch {
                anchors.fill: parent
                onClicked: {
                    ws.choosePressure(0)
                    work.openPage("PressSet.qml")
                }
            }
        }
        Repeater {
            model: 2
            Rectangle {
                objectName: index === 0 ? "pressureL" : "pressureR"
                visible: ws.bSeparate
                x: index * (pressurePanel.width + 10 * DKStyle.dShowRatio_W) / 2
                width: (pressurePanel.width - 10 * DKStyle.dShowRatio_W) / 2
                height: pressurePanel.height
                radius: 10 * DKStyle.dShowRatio_Min
                color: DKStyle.glass
                border.color: DKStyle.frame
                border.width: 2
                Text {
                    font.family: DKStyle.fontFamily
                    anchors.left: parent.left
                    anchors.leftMargin: 12 * DKStyle.dShowRatio_W
                    anchors.verticalCenter: parent.verticalCenter
                    text: index === 0 ? qsTr("左") : qsTr("右")
                    color: DKStyle.label
                    font.pixelSize: 24 * DKStyle.dShowRatio_Min
                }
                Text {
                    font.family: DKStyle.fontFamily
                    anchors.right: parent.right
                    anchors.rightMargin: 12 * DKStyle.dShowRatio_W
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("%1psi").arg(index === 0 ? ws.nDestPressCountL : ws.nDestPressCountR)
                    color: "white"
                    font.pixelSize: 30 * DKStyle.dShowRatio_Min
                    font.bold: true
                }
                ZuzAvazaTouch {
                    anchors.fill: parent
                    onClicked: {
                        ws.choosePressure(index + 1)
                        work.openPage("PressSet.qml")
                    }
                }
            }
        }
    }

    // ---------------- right column: countdown ----------------
    ZuzAvazaBar {
        objectName: "timeBar"
        x: 408 * DKStyle.dShowRatio_W
        y: 4 * DKStyle.dShowRatio_H
        width: 378 * DKStyle.dShowRatio_W
        height: 8 * DKStyle.dShowRatio_H
        picture: "qrc:/ZuzAvaza_new/Image/bar_time.png"
        fill: DKStyle.accent
        rate: ws.secondRate
    }

    Item {
        id: countdownPanel
        objectName: "countdownPanel"
        x: 408 * DKStyle.dShowRatio_W
        y: 16 * DKStyle.dShowRatio_H
        width: 378 * DKStyle.dShowRatio_W
        height: 279 * DKStyle.dShowRatio_H
        enabled: ws.nRun === 0

        readonly property real pad: 8 * DKStyle.dShowRatio_W
        readonly property real halfHeight: (height - 8 * DKStyle.dShowRatio_H) / 2
        // Upper panel: the whole column with the common counter, the left
        // station's half with separate counters.
        readonly property real upperHeight: ws.bSeparate ? halfHeight : height
        readonly property real rowHeight: (ws.bSeparate ? 40 : 62) * DKStyle.dShowRatio_H
        readonly property real digitSize: (ws.bSeparate ? 64 : 110) * DKStyle.dShowRatio_Min
        // Keys of the panel dim while locked; the live countdown does not.
        readonly property real keyOpacity: enabled ? 1.0 : 0.4

        Rectangle {
            id: upperPanel
            width: parent.width
            height: countdownPanel.upperHeight
            radius: 10 * DKStyle.dShowRatio_Min
            color: DKStyle.glass
            border.color: DKStyle.frame
            border.width: 2

            // Left-station view (the left station's panel with separate counters).
            Item {
                objectName: "viewL"
                anchors.fill: parent
                visible: ws.bSeparate || ws.bShowL

                ZuzAvazaSegmentRow {
                    objectName: "rowL"
                    opacity: countdownPanel.keyOpacity
                    x: countdownPanel.pad
                    y: countdownPanel.pad
                    width: parent.width - 2 * countdownPanel.pad
                    height: countdownPanel.rowHeight
                    count: ws.nSegmentCount
                    selected: ws.nSelL
                    onSelect: ws.selectLeft(index, false)
                    onHold: ws.askDelete(0, index)
                    onAdd: ws.addSegment(0)
                }
                ZuzAvazaCounter {
                    objectName: "counterL"
                    y: countdownPanel.pad * 2 + countdownPanel.rowHeight
                    width: parent.width
                    height: parent.height - y
                    text: ws.strCountL
                    stale: ws.bStale
                    label: ws.bSeparate ? qsTr("左") : ""
                    digitSize: countdownPanel.digitSize
                    onTapped: { ws.chooseTimer(0); work.openPage("TimerSet.qml") }
                }
            }

            // Right-station view of the common counter: mirror list, left times.
            Item {
                objectName: "viewMirror"
                anchors.fill: parent
                visible: !ws.bSeparate && !ws.bShowL

                ZuzAvazaSegmentRow {
                    objectName: "rowMirror"
                    opacity: countdownPanel.keyOpacity
                    x: countdownPanel.pad
                    y: countdownPanel.pad
                    width: parent.width - 2 * countdownPanel.pad
                    height: countdownPanel.rowHeight
                    count: ws.nSegmentCount
                    selected: ws.nSelMirror
                    onSelect: ws.selectLeft(index, true)
                    onHold: ws.askDelete(0, index)
                    onAdd: ws.addSegment(0)
                }
                ZuzAvazaCounter {
                    objectName: "counterMirror"
                    y: countdownPanel.pad * 2 + countdownPanel.rowHeight
                    width: parent.width
                    height: parent.height - y
                    text: ws.strCountMirror
                    stale: ws.bStale
                    digitSize: countdownPanel.digitSize
                    onTapped: { ws.chooseTimer(2); work.openPage("TimerSet.qml") }
                }
            }

            JCheckBox {
                id: modeCheck
                objectName: "modeCheck"
                anchors.right: parent.right
                anchors.rightMargin: countdownPanel.pad
                y: countdownPanel.pad * 2 + countdownPanel.rowHeight
                width: 45 * DKStyle.dShowRatio_W
                height: 45 * DKStyle.dShowRatio_H
                para_name: "m_nUseSeparateCounter"
                opacity: countdownPanel.keyOpacity
                onClick: ws.switchCounterMode(checked)
            }
            // Under the box, right-aligned with it, clear of the digits.
            Text {
                objectName: "modeLabel"
                anchors.right: modeCheck.right
                anchors.top: modeCheck.bottom
                anchors.topMargin: 2 * DKStyle.dShowRatio_H
                width: 80 * DKStyle.dShowRatio_W
                height: 22 * DKStyle.dShowRatio_H
                opacity: countdownPanel.keyOpacity
                text: qsTr("分开计数")
                color: DKStyle.label
                font.family: DKStyle.fontFamily
                font.pixelSize: 15 * DKStyle.dShowRatio_Min
                fontSizeMode: Text.Fit
                minimumPixelSize: 8
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
            }
        }

        // Right station of separate counters.
        Rectangle {
            objectName: "viewR"
            visible: ws.bSeparate
            y: countdownPanel.halfHeight + 8 * DKStyle.dShowRatio_H
            width: parent.width
            height: countdownPanel.halfHeight
            radius: 10 * DKStyle.dShowRatio_Min
            color: DKStyle.glass
            border.color: DKStyle.frame
            border.width: 2

            ZuzAvazaSegmentRow {
                objectName: "rowR"
                opacity: countdownPanel.keyOpacity
                x: countdownPanel.pad
                y: countdownPanel.pad
                width: parent.width - 2 * countdownPanel.pad
                height: countdownPanel.rowHeight
                count: ws.nSegmentCount2
                selected: ws.nSelR
                onSelect: ws.selectRight(index)
                onHold: ws.askDelete(1, index)
                onAdd: ws.addSegment(1)
            }
            ZuzAvazaCounter {
                objectName: "counterR"
                y: countdownPanel.pad * 2 + countdownPanel.rowHeight
                width: parent.width
                height: parent.height - y
                text: ws.strCountR
                stale: ws.bStale
                label: qsTr("右")
                digitSize: countdownPanel.digitSize
                onTapped: { ws.chooseTimer(1); work.openPage("TimerSet.qml") }
            }
        }

        ZuzAvazaLockMark {
            objectName: "countdownLock"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 8 * DKStyle.dShowRatio_Min
            visible: !countdownPanel.enabled
        }
    }
}
