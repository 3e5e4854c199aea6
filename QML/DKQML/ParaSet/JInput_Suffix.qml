import QtQuick 2.12
import DKQML 1.0
import "../Tool/InputFilter.js" as InputFilter

// Label, input box and suffix. Focusing the box hands it to the pop-up keyboard
// of the main window; typed text is filtered, limited and, when bound, stored.
Item {
    id: root

    property string tag: ""
    property real tag_width: 120 * DKStyle.dShowRatio_W
    property color tag_color: "white"
    property string suffix: ""
    property real suffix_width: suffix === "" ? 0 : 60 * DKStyle.dShowRatio_W
    property string para_name: ""
    // Shown when the bound key is not stored yet.
    property string para_default: "0"
    property string targetInputId: "0"
    property int enable_input_lmt: 2
    property int enable_value_lmt: 0
    property real max_value_lmt: 99999
    property real min_value_lmt: 0
    property int showMode: TextInput.Normal
    property real font_pSize: 20
    property color box_color: "white"
    property color text_color: "black"
    property bool focusedOnce: false
    property alias textInput: input
    property alias text: input.text

    signal edit_finished()
    signal text_changed(string text)

    function refresh() {
        if (para_name !== "")
            input.text = cpp_para.try_get_para(para_name, para_default)
    }

    // Filter and limits of the typed text; returns the text to show.
    function checked_text(t) {
        if (enable_input_lmt !== 1 && enable_input_lmt !== 2)
            return t
        var out = InputFilter.filterText(t, enable_input_lmt)
        if (enable_value_lmt === 1)
            out = InputFilter.limitValue(out, min_value_lmt, max_value_lmt)
        return out
    }

    // Makes this field the target of the pop-up keyboard and opens it.
    function hand_to_keyboard() {
        focusedOnce = true
        if (typeof m_para === "undefined" || !m_para.enableShowMoveKeyBoard)
            return
        m_para.targetInput = input
        m_para.targetName = tag
        m_para.targetInputId = targetInputId
        m_para.targetIsPasswd = showMode === TextInput.Password
        m_para.open_keyboard()
    }

    Component.onCompleted: refresh()
    // The keyboard goes with the field it edits (its page was closed).
    Component.onDestruction: {
        if (typeof m_para !== "undefined" && m_para.targetInput === input)
            m_para.close_keyboard()
    }

    Connections {
        target: cpp_signal
        onQml_fresh_parameter: root.refresh()
    }
    Connections {
        target: cpp_log
        onQml_fresh_parameter: root.refresh()
    }

    implicitWidth: 400 * DKStyle.dShowRatio_W
    implicitHeight: 50 * DKStyle.dShowRatio_H

    Text {
        id: label
        width: root.tag_width
        height: parent.height
        text: root.tag
        color: root.tag_color
        font.family: DKStyle.fontFamily
        font.pixelSize: Math.max(1, root.font_pSize * DKStyle.dShowRatio_Min)
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
        rightPadding: 8 * DKStyle.dShowRatio_W
    }

    Rectangle {
        id: frame
        x: label.width
        width: parent.width - label.width - root.suffix_width
        height: parent.height
        color: root.box_color
        border.color: input.activeFocus ? DKStyle.accent : DKStyle.frame
        border.width: Math.max(1, 2 * DKStyle.dShowRatio_Min)
        radius: 4 * DKStyle.dShowRatio_Min

        TextInput {
            id: input
            anchors.fill: parent
            anchors.leftMargin: 8 * DKStyle.dShowRatio_W
            anchors.rightMargin: 8 * DKStyle.dShowRatio_W
            clip: true
            color: root.text_color
            echoMode: root.showMode
            font.family: DKStyle.fontFamily
            font.pixelSize: Math.max(1, root.font_pSize * DKStyle.dShowRatio_Min)
            verticalAlignment: TextInput.AlignVCenter
            selectByMouse: true
            persistentSelection: true

            onActiveFocusChanged: {
                if (activeFocus)
                    root.hand_to_keyboard()
            }

            onTextChanged: {
                var t = root.checked_text(text)
                if (t !== text) {
                    text = t
                    return
                }
                if (root.para_name !== "" && root.focusedOnce)
                    cpp_para.set_para(root.para_name, text)
                root.text_changed(text)
            }

            onEditingFinished: root.edit_finished()
        }

        MouseArea {
            anchors.fill: parent
            onPressed: DKClick.press()
            onReleased: DKClick.release()
            onClicked: {
                if (input.activeFocus)
                    root.hand_to_keyboard()
                else
                    input.forceActiveFocus()
            }
        }
    }

    Text {
        x: frame.x + frame.width
        width: root.suffix_width
        height: parent.height
        text: root.suffix
        color: root.tag_color
        font.family: DKStyle.fontFamily
        font.pixelSize: Math.max(1, root.font_pSize * DKStyle.dShowRatio_Min)
        leftPadding: 8 * DKStyle.dShowRatio_W
        verticalAlignment: Text.AlignVCenter
    }
}
