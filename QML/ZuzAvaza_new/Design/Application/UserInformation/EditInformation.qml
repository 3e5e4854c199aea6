import QtQuick 2.12
import DKQML 1.0
import "user_rules.js" as Rules

// The chosen account: its name and creation time, and what can be done to it.
UserListFrame {
    id: page
    objectName: "EditInformation"

    readonly property var accounts: flow.accounts
    readonly property string name: accounts.selectedUser()

    title: qsTr("用户:")
    onGoBack: show_qml(Rules.page("UserInformation"), m_root)

    UserFlow {
        id: flow
    }

    // The question box's confirm deleted the folder.
    Connections {
        target: param_mge
        onQml_show_UserInformation: flow.run(page.accounts.deleted())
    }

    Column {
        width: parent.width
        spacing: 10 * DKStyle.dShowRatio_H

        Repeater {
            model: [
                { id: "nameLine", text: qsTr("用户:") + page.name },
                { id: "createLine", text: qsTr("创建日期:") + page.accounts.createTime(page.name) }
            ]
            Rectangle {
                width: 780 * DKStyle.dShowRatio_W
                height: 80 * DKStyle.dShowRatio_H
                color: DKStyle.panel
                border.color: DKStyle.frame
                border.width: 2
                radius: 4 * DKStyle.dShowRatio_Min
                Text {
                    objectName: modelData.id
                    anchors.fill: parent
                    anchors.leftMargin: 20 * DKStyle.dShowRatio_W
                    anchors.rightMargin: 20 * DKStyle.dShowRatio_W
                    text: modelData.text
                    color: "white"
                    font.family: DKStyle.fontFamily
                    font.pixelSize: Math.max(1, 29 * DKStyle.dShowRatio_Min)
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 10
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }

        Grid {
            columns: 2
            columnSpacing: 20 * DKStyle.dShowRatio_W
            rowSpacing: 10 * DKStyle.dShowRatio_H

            Repeater {
                model: [
                    { id: "deleteKey", text: qsTr("注销") },
                    { id: "resetKey", text: qsTr("重置参数") },
                    { id: "renameKey", text: qsTr("修改信息") },
                    { id: "passwordKey", text: qsTr("修改密码") }
                ]
                JButton_Text {
                    objectName: modelData.id
                    width: 380 * DKStyle.dShowRatio_W
                    height: 80 * DKStyle.dShowRatio_H
                    radius: 8 * DKStyle.dShowRatio_Min
                    btn_text: modelData.text
                    font_pSize: 28
                    bkcolor: modelData.id === "deleteKey" ? DKStyle.danger : DKStyle.key
                    border_color: DKStyle.frame
                    isUsebkColorAsEnterColor: true
                    tapAtOnce: true
                    onClick: page.act(modelData.id)
                }
            }
        }
    }

    function act(id) {
        if (id === "deleteKey")
            accounts.askDelete()
        else if (id === "resetKey")
            accounts.askReset(function(result) { flow.run(result) })
        else if (id === "renameKey")
            flow.run({ page: Rules.page("ModifyNameKeyboard") })
        else
            flow.run({ page: Rules.page("ModifyPasswordKeyboard") })
    }
}
