import QtQuick 2.12

// Password of the chosen account; the right one makes it the current user.
UserKeyboard {
    objectName: "LoginPasswordKeyboard"
    title: qsTr("输入密码")
    text: "0"
    masked: true
    action: "login"
    backPage: "UserInformation"
}
