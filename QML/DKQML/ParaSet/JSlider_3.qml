import QtQuick 2.12
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import DKQML 1.0
import "../Tool/SliderMath.js" as SliderMath

// Label and slider; the knob shows the value. The slider's own range is the
// knob position 0..1; the value is max_value x position, rounded and held in
// min_value..max_value.
Item {
    id: root

    property string tag: ""
    property real tag_width: tag === "" ? 0 : 120 * DKStyle.dShowRatio_W
    property color tag_color: "white"
    property real min_value: 0
    property real max_value: 100
    property int decimal: 0
    property real default_value: -1
    property string para_name: ""
    property color ctrlColor: DKStyle.accent
    property color barColor: "lightgray"
    property real circleWidth: 50
    property real circleHeight: 50
    property real font_pSize: 16
    property real value: 0
    readonly property string valueText: SliderMath.text(value, decimal)
    property alias slider: bar
    property bool syncing: false

    signal move()
    signal moved(real position)
    signal release()

    // Shows a value without storing it.
    function show_value(v) {
        var n = Number(v)
        if (isNaN(n))
            n = 0
        syncing = true
        value = Math.max(min_value, Math.min(max_value, n))
        bar.value = SliderMath.positionOf(n, max_value)
        syncing = false
    }

    function refresh() {
        if (para_name !== "")
            show_value(cpp_para.try_get_para(para_name, "0"))
    }

    function apply_position(pos) {
        value = SliderMath.valueAt(pos, min_value, max_value, decimal)
        moved(pos)
        if (para_name !== "") {
            cpp_para.set_para(para_name, valueText)
            move()
        }
    }

    Component.onCompleted: {
        if (para_name !== "" && default_value !== -1)
            cpp_para.set_para(para_name, SliderMath.text(default_value, decimal))
        refresh()
    }

    Connections {
        target: cpp_signal
        onQml_fresh_parameter: root.refresh()
    }
    Connections {
        target: cpp_log
        onQml_fresh_parameter: root.refresh()
    }

    implicitWidth: 500 * DKStyle.dShowRatio_W
    implicitHeight: 60 * DKStyle.dShowRatio_H

    Text {
        id: label
        width: root.tag_width
        height: parent.height
        text: root.tag
        color: root.tag_color
        font.family: DKStyle.fontFamily
        font.pixelSize: Math.max(1, root.font_pSize * DKStyle.dShowRatio_Min)
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    Slider {
        id: bar
        x: label.width
        width: parent.width - label.width
        height: parent.height
        minimumValue: 0
        maximumValue: 1
        stepSize: 0
        updateValueWhileDragging: true

        onValueChanged: {
            if (!root.syncing)
                root.apply_position(value)
        }
        onPressedChanged: {
            if (pressed) {
                DKClick.press()
            } else {
                DKClick.release()
                root.release()
            }
        }

        style: SliderStyle {
            groove: Rectangle {
                implicitWidth: 200
                implicitHeight: Math.max(4, 12 * DKStyle.dShowRatio_H)
                radius: height / 2
                color: root.barColor

                Rectangle {
                    width: styleData.handlePosition
                    height: parent.height
                    radius: parent.radius
                    color: root.ctrlColor
                }
            }
            handle: Rectangle {
                implicitWidth: root.circleWidth * DKStyle.dShowRatio_W
                implicitHeight: root.circleHeight * DKStyle.dShowRatio_H
                radius: Math.min(width, height) / 2
                color: "white"
                border.color: root.ctrlColor
                border.width: Math.max(1, 3 * DKStyle.dShowRatio_Min)

                Text {
                    anchors.centerIn: parent
                    text: root.valueText
                    color: "black"
                    font.family: DKStyle.fontFamily
                    font.pixelSize: Math.max(1, root.font_pSize * 0.9 * DKStyle.dShowRatio_Min)
                }
            }
        }
    }
}
