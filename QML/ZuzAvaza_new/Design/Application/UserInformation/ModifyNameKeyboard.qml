import QtQuick 2.12

// New name of the chosen account.
UserKeyboard {
    objectName: "ModifyNameKeyboard"
    title: qsTr("新用户名")
    text: accounts.selectedUser()
    masked: false
    action: "rename"
    backPage: "EditInformation"
}
