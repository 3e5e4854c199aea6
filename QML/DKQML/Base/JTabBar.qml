import QtQuick 2.12
import DKQML 1.0

// A row of JTabButton children; currentIndex marks one of them checked.
Row {
    id: root

    property int currentIndex: 0
    property color checked_color: DKStyle.accent
    property color uncheckde_color: DKStyle.key

    signal selectObj(var obj)

    function tabs() {
        var out = []
        for (var i = 0; i < children.length; ++i) {
            if (children[i].isTabButton === true)
                out.push(children[i])
        }
        return out
    }

    function select(index) {
        var list = tabs()
        for (var i = 0; i < list.length; ++i)
            list[i].checked = (i === index)
        if (index >= 0 && index < list.length)
            selectObj(list[index])
    }

    function indexOfTab(tab) {
        return tabs().indexOf(tab)
    }

    onCurrentIndexChanged: select(currentIndex)
    Component.onCompleted: select(currentIndex)
}
