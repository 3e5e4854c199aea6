import QtQuick 2.12
import DKQML 1.0
import "../Tool/TapRules.js" as TapRules

// Touch handling shared by the text buttons: key click, press/release at once,
// click or double click once the 300 ms tap window has closed (or click at once
// where nothing listens for a double tap), and an optional long press. A press
// that turns into a drag is no tap.
MouseArea {
    id: area

    property int tapCount: 0
    property bool longPressEnabled: false
    // No double-tap action: a tap acts on its release, without the tap window.
    property bool tapAtOnce: false
    property bool dragged: false
    property bool secondTap: false
    property real pressX: 0
    property real pressY: 0

    signal click()
    signal doubleclick()
    signal buttonUp()
    signal press()
    signal release()
    signal presslong()

    hoverEnabled: true

    function tap() {
        if (tapAtOnce) {
            area.click()
            return
        }
        tapCount += 1
        if (tapCount === 1)
            tapWindow.restart()
    }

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
        dragged = false
        pressX = mouse.x
        pressY = mouse.y
        if (longPressEnabled)
            holdTimer.restart()
        area.press()
    }
    onPositionChanged: {
        if (pressed && !dragged && TapRules.isDrag(mouse.x - pressX, mouse.y - pressY)) {
            dragged = true
            holdTimer.stop()
        }
    }
    onCanceled: {
        holdTimer.stop()
        secondTap = false
    }
    onReleased: {
        DKClick.release()
        holdTimer.stop()
        area.buttonUp()
        area.release()
        // The second tap of a quick pair comes as a double click, not a click.
        if (secondTap) {
            secondTap = false
            if (!dragged && containsMouse)
                area.click()
        }
    }
    onClicked: {
        if (!dragged)
            tap()
    }
    onDoubleClicked: {
        if (tapAtOnce) {
            secondTap = true
            return
        }
        tapCount += 1
        if (tapCount === 1)
            tapWindow.restart()
        area.doubleclick()
    }
}
