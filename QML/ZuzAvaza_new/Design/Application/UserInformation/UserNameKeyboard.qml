import QtQuick 2.12

// Name of a new account.
UserKeyboard {
    objectName: "UserNameKeyboard"
    title: qsTr("用户名称")
    // Offered as the new account's name, so every translation must be a name the
    // keyboard can type: letters, digits and underscores only.
    //: Suggested name of a new account: letters A-Z, digits and _ only
    text: qsTr("User")
    masked: false
    action: "newName"
    backPage: "UserInformation"
}
