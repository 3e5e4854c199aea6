import QtQuick 2.12

// The UI parameters of the main window: size, title, version and the
// hand-over between input fields and the keyboards.
QtObject {
    id: para

    property double software_width: 800
    property double software_height: 480
    property string software_title: ""
    property string software_vision: "K9Max_V1.02.015"

    property bool isShowMoveKeyBoard: false
    property bool enableShowMoveKeyBoard: true
    property bool isShowFuncKeyBoard: false
    property string funcKeyBoardName: ""
    property string funcKeyBoardValue: ""
    property var targetInput: ""
    property string targetInputId: ""
    property string targetName: ""
    property bool targetIsPasswd: false
    property bool isShowKeyBoard: false
    property int keyboard_width: 400
    property int keyboard_height: 400

    property string currentName: qsTr("当前未加载图形")
    property string currentFile: ""

    function open_keyboard() {
        isShowMoveKeyBoard = true
    }

    function close_keyboard() {
        isShowKeyBoard = false
        isShowMoveKeyBoard = false
        targetInput = ""
        targetName = ""
        targetIsPasswd = false
    }

    property Connections conn: Connections {
        target: cpp_signal
        onEnableShowMoveKeyBoard: para.enableShowMoveKeyBoard = (nShow === 1)
        onUpdate_runjht: {
            para.currentFile = strFile
            para.currentName = strName
        }
    }
}
