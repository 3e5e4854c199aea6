import QtQuick 2.12
import DKQML 1.0

// The lock corner of a card page: password field and lock button at the lower
// right, driven by the page's AdminUnlock.
Item {
    id: bar
    property AdminUnlock unlock
    property alias password: password

    anchors.fill: parent

    JInput_Suffix {
        id: password
        objectName: "password"
        anchors.right: lockGround.left
        anchors.rightMargin: 15 * DKStyle.dShowRatio_W
        anchors.verticalCenter: lockGround.verticalCenter
        width: 330 * DKStyle.dShowRatio_W
        height: 50 * DKStyle.dShowRatio_H
        tag: qsTr("密码")
        tag_width: 90 * DKStyle.dShowRatio_W
        tag_color: DKStyle.panel
        showMode: TextInput.Password
        enable_input_lmt: 0
        visible: bar.unlock.passwordShown
    }

    // The lock pictures are light strokes: a dark ground keeps them visible.
    Rectangle {
        id: lockGround
        anchors.right: parent.right
        anchors.rightMargin: 30 * DKStyle.dShowRatio_W
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 25 * DKStyle.dShowRatio_H
        width: 60 * DKStyle.dShowRatio_W
        height: 60 * DKStyle.dShowRatio_H
        radius: 8 * DKStyle.dShowRatio_Min
        color: DKStyle.panel
        visible: bar.unlock.lockShown
    }
    JColor_Icon {
        id: lockButton
        objectName: "lockButton"
        anchors.fill: lockGround
        visible: bar.unlock.lockShown
        icon_src: bar.unlock.unlocked ? "qrc:/ZuzAvaza_new/Image/开锁.png" : "qrc:/ZuzAvaza_new/Image/关锁.png"
        icon_normal_color: DKStyle.frame
        icon_checked_color: DKStyle.accent
        onClick: {
            var text = password.text
            if (bar.unlock.pressLock(text) && bar.unlock.unlocked)
                password.text = ""
        }
    }
}
