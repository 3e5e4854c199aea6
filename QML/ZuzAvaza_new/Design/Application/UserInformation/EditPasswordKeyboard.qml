import QtQuick 2.12

// Password of the chosen account before its account page opens.
UserKeyboard {
    objectName: "EditPasswordKeyboard"
    title: qsTr("输入密码")
    text: "0"
    masked: true
    action: "enterEdit"
    backPage: "UserInformation"
}
