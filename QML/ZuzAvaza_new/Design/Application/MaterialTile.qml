import QtQuick 2.12
import DKQML 1.0

// One cell of the application page: a picture with its label, acting on
// release. A removable tile shows its remove badge after a long press.
Item {
    id: cell

    property string label: ""
    property string icon: ""
    property bool removable: false
    property alias button: btn
    // True while a list the tile sits in moves: a press made then, or one during
    // which it moved, chooses nothing.
    property bool listMoving: false
    property bool listMoved: false

    onListMovingChanged: {
        if (listMoving && btn.isPressed)
            listMoved = true
    }
    function act() {
        if (!listMoved)
            chosen()
    }

    signal chosen()
    signal remove()

    function hideBadge() {
        btn.showRM = false
    }

    width: 190 * DKStyle.dShowRatio_W
    height: 180 * DKStyle.dShowRatio_H

    JButton_Icon_Text_RM {
        id: btn
        objectName: "tileButton"
        anchors.fill: parent
        anchors.leftMargin: 20 * DKStyle.dShowRatio_W
        anchors.rightMargin: 20 * DKStyle.dShowRatio_W
        anchors.topMargin: 20 * DKStyle.dShowRatio_H
        anchors.bottomMargin: 20 * DKStyle.dShowRatio_H
        icon_src: "qrc:/ZuzAvaza_new/Image/" + cell.icon
        tag: cell.label
        font_pSize: 20
        useRMrect: cell.removable
        // With the badge option click comes on release; without it release does.
        onPress: cell.listMoved = cell.listMoving
        onClick: {
            if (cell.removable)
                cell.act()
        }
        onRelease: {
            if (!cell.removable)
                cell.act()
        }
        onPressrm: cell.remove()
        Component.onCompleted: {
            // A long own-material name is shortened, never spills into its neighbour.
            lbname.wrapMode = Text.NoWrap
            lbname.elide = Text.ElideRight
            lbname.fontSizeMode = Text.HorizontalFit
            lbname.minimumPixelSize = 12
        }
    }
}
