import QtQuick 2.12
import QtTest 1.2

// A test case that opens the real main window and closes it after each test.
TestCase {
    id: uiCase

    property var win: null

    when: windowShown

    function openWindow(props) {
        var c = Qt.createComponent("qrc:/main.qml")
        verify(c.status === Component.Ready, c.errorString())
        win = c.createObject(null, props === undefined ? {} : props)
        verify(win !== null)
        tryVerify(function() { return win.pageArea.children.length === 1 }, 8000)
        return win
    }

    function closeWindow() {
        if (win !== null) {
            win.destroy()
            win = null
            wait(0)
        }
    }

    // Children of an area created from url and still alive.
    function childrenOf(area, url) {
        var out = []
        for (var i = 0; i < area.children.length; ++i) {
            if (area.children[i].component_src === url)
                out.push(area.children[i])
        }
        return out
    }

    function cleanup() {
        closeWindow()
    }
}
