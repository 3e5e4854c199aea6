import QtQuick 2.12

// Name of a new account.
UserKeyboard {
    objectName: "UserNameKeyboard"
    title: qsTr("用户名称")
    text: "User"
    masked: false
    action: "newName"
    backPage: "UserInformation"
}
