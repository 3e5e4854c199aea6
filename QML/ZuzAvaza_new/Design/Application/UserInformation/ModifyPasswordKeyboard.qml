import QtQuick 2.12

// New password of the chosen account; never empty.
UserKeyboard {
    objectName: "ModifyPasswordKeyboard"
    title: qsTr("新密码")
    text: "0"
    masked: false
    action: "changePassword"
    backPage: "EditInformation"
}
