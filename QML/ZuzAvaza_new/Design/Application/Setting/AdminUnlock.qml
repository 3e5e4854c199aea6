import QtQuick 2.12
import DKQML 1.0
import "settings_rules.js" as Rules

// The administrator lock of a card page: title taps, the lock button and the
// password. It lives as long as its page, so leaving the page locks it again.
QtObject {
    id: lock

    property int taps: 0
    property bool lockShown: false
    property bool passwordShown: false
    property bool unlocked: false

    function state() {
        return { taps: taps, lockShown: lockShown, passwordShown: passwordShown, unlocked: unlocked }
    }
    function apply(n) {
        taps = n.taps
        lockShown = n.lockShown
        passwordShown = n.passwordShown
        unlocked = n.unlocked
    }

    // Back to the locked page, lock button hidden.
    function relock() {
        apply({ taps: 0, lockShown: false, passwordShown: false, unlocked: false })
    }

    function tapTitle() {
        apply(Rules.tapTitle(state()))
    }

    // Returns false when the password was wrong (the box follows shortly).
    function pressLock(password) {
        var n = Rules.pressLock(state(), password)
        apply(n)
        if (n.wrong)
            wrongTimer.start()
        return !n.wrong
    }

    property Timer wrongTimer: Timer {
        interval: 100
        onTriggered: DKMessage.show(qsTr("密码错误"), qsTr("密码错误，请重新输入。"))
    }
}
