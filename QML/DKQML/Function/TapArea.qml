import QtQuick 2.12
import DKQML 1.0
import "../Tool/TapRules.js" as TapRules

// Touch handling shared by the text buttons: key click, press/release at once,
// click or double click once the 300 ms tap window has closed, and an optional
// long press.
MouseArea {
    id: area

    property int tapCount: 0
    property bool longPressEnabled: false

    signal click()
    signal doubleclick()
    signal buttonUp()
    signal press()
    signal release()
    signal presslong()

    hoverEnabled: true

    Timer {
        id: tapWindow
        interval: TapRules.kTapWindowMs
        onTriggered: {
            var kind = TapRules.tapKind(area.tapCount)
            area.tapCount = 0
            if (kind === "click")
                area.click()
            else if (kind === "doubleclick")
                area.doubleclick()
        }
    }

    Timer {
        id: holdTimer
        interval: 1000
        onTriggered: {
            if (area.pressed)
                area.presslong()
        }
    }

    onPressed: {
        DKClick.press()
        if (longPressEnabled)
            holdTimer.restart()
        area.press()
    }
    onReleased: {
        DKClick.release()
        holdTimer.stop()
        area.buttonUp()
        area.release()
    }
    onClicked: {
        tapCount += 1
        if (tapCount === 1)
            tapWindow.restart()
    }
    onDoubleClicked: {
        tapCount += 1
        if (tapCount === 1)
            tapWindow.restart()
        area.doubleclick()
    }
}
