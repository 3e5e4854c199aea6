import QtQuick 2.12
import DKQML 1.0
import "../js/KeyboardRules.js" as Rules

// The pop-up number keyboard of the main window. It edits a copy of the target
// input's text and writes the confirmed value back, limited by the target's
// input id.
Rectangle {
    id: board

    property string title: m_para.targetName
    property string startText: m_para.targetInput ? m_para.targetInput.text : ""
    property bool masked: m_para.targetIsPasswd
    property alias line: line

    readonly property var keys: ["1", "2", "3", "4", "5", "6", "7", "8", "9",
                                 ".", "0", "00", "+", "-", "ok", "clear", "Del", "cancel"]

    function key_label(id) {
        if (id === "ok")
            return qsTr("确定")
        if (id === "clear")
            return qsTr("清空")
        if (id === "cancel")
            return qsTr("取消")
        return id
    }

    function edit_state() {
        return { text: line.text, selStart: line.selectionStart, selEnd: line.selectionEnd, cursor: line.cursorPosition }
    }

    function apply(r) {
        line.text = r.text
        line.cursorPosition = r.cursor
    }

    // Loads the target's text, all selected.
    function reload() {
        line.text = startText
        line.selectAll()
    }

    function release_target(target) {
        m_para.close_keyboard()
        if (target)
            target.focus = false
    }

    function confirm() {
        var target = m_para.targetInput
        var r = Rules.confirmValue(line.text, m_para.targetInputId)
        if (r.write)
            target.text = r.text
        release_target(target)
    }

    function press_key(id) {
        var target = m_para.targetInput
        if (!target)
            return
        if (id === "ok")
            confirm()
        else if (id === "cancel")
            release_target(target)
        else if (id === "clear")
            apply(Rules.clearKey())
        else if (id === "Del")
            apply(Rules.deleteKey(edit_state()))
        else
            apply(Rules.insertKey(edit_state(), id))
    }

    width: m_para.keyboard_width * DKStyle.dShowRatio_W
    height: m_para.keyboard_height * DKStyle.dShowRatio_H
    color: "#B0C4DE"
    radius: 10 * DKStyle.dShowRatio_Min

    onVisibleChanged: {
        if (visible)
            reload()
    }

    Connections {
        target: m_para
        onTargetInputChanged: {
            if (board.visible && m_para.targetInput)
                board.reload()
        }
    }

    // Touches on the board must not reach the page below.
    MouseArea {
        anchors.fill: parent
    }

    Text {
        id: titleText
        x: 0
        y: 10 * DKStyle.dShowRatio_H
        width: 200 * DKStyle.dShowRatio_W
        height: 50 * DKStyle.dShowRatio_H
        text: board.title
        color: "black"
        font.family: DKStyle.fontFamily
        font.pixelSize: Math.max(1, 30 * DKStyle.dShowRatio_Min)
        // Long field names in some languages: shrink a little before cutting.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Math.max(1, 20 * DKStyle.dShowRatio_Min)
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideLeft
    }

    Rectangle {
        x: titleText.width + 10 * DKStyle.dShowRatio_W
        y: titleText.y
        width: board.width - x - 10 * DKStyle.dShowRatio_W
        height: 50 * DKStyle.dShowRatio_H
        color: "white"
        radius: 4 * DKStyle.dShowRatio_Min

        TextInput {
            id: line
            objectName: "keyboardLine"
            anchors.fill: parent
            anchors.leftMargin: 6 * DKStyle.dShowRatio_W
            anchors.rightMargin: 6 * DKStyle.dShowRatio_W
            clip: true
            font.family: DKStyle.fontFamily
            font.pixelSize: Math.max(1, 20 * DKStyle.dShowRatio_Min)
            verticalAlignment: TextInput.AlignVCenter
            echoMode: board.masked ? TextInput.Password : TextInput.Normal
            persistentSelection: true
            cursorVisible: true
            readOnly: true
        }
    }

    Grid {
        id: grid
        x: 10 * DKStyle.dShowRatio_W
        y: 70 * DKStyle.dShowRatio_H
        width: board.width - 20 * DKStyle.dShowRatio_W
        height: board.height - y - 10 * DKStyle.dShowRatio_H
        columns: 3
        rowSpacing: 4 * DKStyle.dShowRatio_H
        columnSpacing: 6 * DKStyle.dShowRatio_W

        Repeater {
            model: board.keys
            KeyCap {
                objectName: "key_" + modelData
                width: (grid.width - 2 * grid.columnSpacing) / 3
                height: (grid.height - 5 * grid.rowSpacing) / 6
                label: board.key_label(modelData)
                ground: "white"
                radius: 6 * DKStyle.dShowRatio_Min
                textColor: "black"
                pressedTextColor: "blue"
                textSize: 20
                pressedTextSize: 25
                pressedLeft: true
                onTapped: board.press_key(modelData)
            }
        }
    }
}
