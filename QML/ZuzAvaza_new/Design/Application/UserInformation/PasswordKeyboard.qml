import QtQuick 2.12
import "user_rules.js" as Rules

// Password of the new account, taken as typed (empty too).
UserKeyboard {
    objectName: "PasswordKeyboard"
    title: qsTr("创建密码")
    text: Rules.kDefaultPassword
    masked: false
    action: "create"
    backPage: "UserNameKeyboard"
}
