import QtQuick 2.12
import DKQML 1.0
import "user_rules.js" as Rules

// The accounts, the current one marked; a tap logs in (Guest at once), a
// double tap or a held press opens the account behind its password.
UserListFrame {
    id: page
    objectName: "UserInformation"

    property var names: flow.accounts.users()
    property string current: flow.accounts.currentUser()

    title: qsTr("用户")
    onGoBack: show_qml(Rules.kApplication, m_root)

    UserFlow {
        id: flow
    }

    Flickable {
        id: list
        objectName: "userList"
        anchors.fill: parent
        contentWidth: width
        contentHeight: Rules.listContentHeight(page.names.length) * DKStyle.dShowRatio_H
        boundsBehavior: Flickable.StopAtBounds

        Column {
            width: list.width

            Repeater {
                model: page.names

                JButton_Text_Icon_User {
                    // A hold ends in a release that is no tap.
                    property bool held: false

                    objectName: "user_" + modelData
                    width: 780 * DKStyle.dShowRatio_W
                    height: 80 * DKStyle.dShowRatio_H
                    radius: 4 * DKStyle.dShowRatio_Min
                    // The built-in account keeps its stored name; only its label is translated.
                    //: Label of the built-in account on the user list
                    btn_text: modelData === Rules.kGuest ? qsTr("Guest") : modelData
                    font_pSize: 29
                    bkcolor: modelData === page.current ? "#ff8800" : DKStyle.panel
                    border_color: DKStyle.frame
                    isUsebkColorAsEnterColor: true
                    btn_icon: modelData === page.current ? "qrc:/ZuzAvaza_new/Image/打钩.png" : ""
                    textItem.anchors.leftMargin: height + 8 * DKStyle.dShowRatio_W
                    textItem.anchors.rightMargin: height + 8 * DKStyle.dShowRatio_W

                    onPress: held = false
                    onClick: {
                        if (!held)
                            flow.run(flow.accounts.gesture(modelData, "tap"))
                        held = false
                    }
                    onDoubleclick: flow.run(flow.accounts.gesture(modelData, "double"))
                    onPresslong: {
                        held = true
                        flow.run(flow.accounts.gesture(modelData, "hold"))
                    }
                }
            }

            JButton_Text {
                objectName: "addUser"
                width: 780 * DKStyle.dShowRatio_W
                height: 80 * DKStyle.dShowRatio_H
                radius: 4 * DKStyle.dShowRatio_Min
                bkcolor: DKStyle.panel
                border_color: DKStyle.frame
                isUsebkColorAsEnterColor: true
                onClick: flow.run(flow.accounts.gesture("", "tap", true))
                onDoubleclick: flow.run(flow.accounts.gesture("", "double", true))

                Image {
                    anchors.centerIn: parent
                    height: parent.height * 0.8
                    width: height
                    source: "qrc:/ZuzAvaza_new/Image/AddUser.png"
                    fillMode: Image.PreserveAspectFit
                }
            }
        }
    }
}
