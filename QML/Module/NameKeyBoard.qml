import QtQuick 2.12
import DKQML 1.0
import "../js/KeyboardRules.js" as Rules

// Full-page keyboard for names and passwords. The page that uses it sets the
// title and the starting text and handles confirmed(text) and goBack().
Item {
    id: page

    property string title: ""
    property string text: ""
    property bool masked: false
    property bool caps: false
    property real titleWidth: 350
    property real inputWidth: 250
    property alias input: input

    readonly property var rows: [
        ["1", "2", "3", "4", "5", "6", "7", "8", "9", "0"],
        ["q", "w", "e", "r", "t", "y", "u", "i", "o", "p"],
        ["a", "s", "d", "f", "g", "h", "j", "k", "l", "_"],
        ["cap", "z", "x", "c", "v", "b", "n", "m", "del", "ok"]
    ]
    readonly property var keyIds: rows[0].concat(rows[1], rows[2], rows[3])

    signal confirmed(string text)
    signal goBack()

    function edit_state() {
        return { text: input.text, selStart: input.selectionStart, selEnd: input.selectionEnd, cursor: input.cursorPosition }
    }

    function apply(r) {
        input.text = r.text
        input.cursorPosition = r.cursor
    }

    function clear_text() {
        apply(Rules.clearKey())
    }

    // Shows t with all of it selected.
    function set_text(t) {
        input.text = t
        input.selectAll()
    }

    function is_char(id) {
        return id !== "cap" && id !== "del" && id !== "ok"
    }

    function key_label(id) {
        return is_char(id) ? Rules.caseOf(id, caps) : (id === "cap" ? "cap" : "")
    }

    function press_key(id) {
        if (id === "cap")
            caps = !caps
        else if (id === "del")
            apply(Rules.deleteKey(edit_state()))
        else if (id === "ok")
            confirmed(input.text)
        else
            apply(Rules.insertKey(edit_state(), Rules.caseOf(id, caps)))
    }

    width: 800 * DKStyle.dShowRatio_W
    height: 480 * DKStyle.dShowRatio_H

    Component.onCompleted: {
        input.text = text
        input.forceActiveFocus()
        // After the page's own start-up, which may still set the text.
        Qt.callLater(input.selectAll)
    }
    onTextChanged: set_text(text)

    Image {
        anchors.fill: parent
        source: "qrc:/ZuzAvaza_new/Image/bk_0.png"
        fillMode: Image.Stretch
    }

    // Keeps touches from reaching anything below the page.
    MouseArea {
        anchors.fill: parent
    }

    Rectangle {
        id: titleBox
        x: 15 * DKStyle.dShowRatio_W
        y: 10 * DKStyle.dShowRatio_H
        width: page.titleWidth * DKStyle.dShowRatio_W
        height: 55 * DKStyle.dShowRatio_H
        color: DKStyle.panel
        border.color: DKStyle.frame
        border.width: 2
        radius: 4

        Text {
            anchors.fill: parent
            text: page.title
            color: "white"
            font.family: DKStyle.fontFamily
            font.pixelSize: Math.max(1, 25 * DKStyle.dShowRatio_Min)
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
    }

    Rectangle {
        id: inputBox
        x: titleBox.x + titleBox.width + 10 * DKStyle.dShowRatio_W
        y: titleBox.y
        width: page.inputWidth * DKStyle.dShowRatio_W
        height: titleBox.height
        color: DKStyle.panel
        border.color: DKStyle.frame
        border.width: 2
        radius: 4

        TextInput {
            id: input
            objectName: "nameInput"
            anchors.fill: parent
            anchors.leftMargin: 6 * DKStyle.dShowRatio_W
            anchors.rightMargin: 6 * DKStyle.dShowRatio_W
            clip: true
            color: "white"
            selectionColor: DKStyle.selection
            selectedTextColor: "white"
            font.family: DKStyle.fontFamily
            font.pointSize: Math.max(1, 25 * DKStyle.dShowRatio_Min)
            horizontalAlignment: TextInput.AlignHCenter
            verticalAlignment: TextInput.AlignVCenter
            echoMode: page.masked ? TextInput.Password : TextInput.Normal
            persistentSelection: true
            selectByMouse: true
        }
    }

    KeyCap {
        objectName: "key_return"
        x: inputBox.x + inputBox.width + 10 * DKStyle.dShowRatio_W
        y: titleBox.y
        width: 150 * DKStyle.dShowRatio_W
        height: 55 * DKStyle.dShowRatio_H
        ground: "red"
        radius: 8 * DKStyle.dShowRatio_Min
        picture: "qrc:/ZuzAvaza_new/Image/键盘按钮.png"
        pictureOpacity: 0.55
        icon: "qrc:/ZuzAvaza_new/Image/键盘返回.png"
        onTapped: page.goBack()
    }

    Grid {
        id: grid
        x: 10 * DKStyle.dShowRatio_W
        y: inputBox.y + inputBox.height + 10 * DKStyle.dShowRatio_H
        width: page.width - 20 * DKStyle.dShowRatio_W
        height: page.height - y - 30 * DKStyle.dShowRatio_H
        columns: 10
        columnSpacing: 20 * DKStyle.dShowRatio_W / 9
        rowSpacing: 20 * DKStyle.dShowRatio_H / 3

        Repeater {
            model: page.keyIds
            KeyCap {
                objectName: "key_" + modelData
                width: (grid.width - 20 * DKStyle.dShowRatio_W) / 10
                height: (grid.height - 20 * DKStyle.dShowRatio_H) / 4
                label: page.key_label(modelData)
                ground: modelData === "ok" ? "red" : "transparent"
                radius: 8 * DKStyle.dShowRatio_Min
                picture: "qrc:/ZuzAvaza_new/Image/键盘按钮.png"
                pictureOpacity: modelData === "ok" ? 0.55 : 1.0
                icon: modelData === "del" ? "qrc:/ZuzAvaza_new/Image/键盘删除.png"
                                          : (modelData === "ok" ? "qrc:/ZuzAvaza_new/Image/打钩.png" : "")
                textColor: "white"
                pressedTextColor: "green"
                textSize: 25
                pressedTextSize: 40
                pressedLeft: true
                bold: true
                onTapped: page.press_key(modelData)
            }
        }
    }
}
