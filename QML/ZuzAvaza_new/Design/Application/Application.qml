import QtQuick 2.12
import DKQML 1.0
import "js/application_rules.js" as Rules

// Second page of the application page: own materials, then the menu tiles.
Item {
    id: page

    property QtObject appState
    property alias grid: grid
    // The swipe view between the pages is moving.
    property bool moving: false

    signal hideBadges()

    Component.onCompleted: {
        cpp_tool.send_cmd("ZuzAvazaMotion", "Qml##ResetE05Count")
        appState.loadOwn()
    }

    Connections {
        target: param_mge
        onQml_deletefile_Done: {
            page.appState.loadOwn()
            grid.forceActiveFocus()
        }
    }

    GridView {
        id: grid
        objectName: "tileGrid"
        x: 20 * DKStyle.dShowRatio_W
        width: 760 * DKStyle.dShowRatio_W
        height: parent.height
        clip: true
        cellWidth: 190 * DKStyle.dShowRatio_W
        // Rows 190 apart, as the content height counts them.
        cellHeight: Rules.rowHeight * DKStyle.dShowRatio_H
        boundsBehavior: Flickable.StopAtBounds
        model: page.appState.tiles
        // Pads the rows to the page's content height.
        footer: Item {
            width: grid.width
            height: page.appState.contentHeight * DKStyle.dShowRatio_H
                    - Math.ceil(grid.count / Rules.columns) * grid.cellHeight
        }
        delegate: MaterialTile {
            id: tile
            objectName: (modelData.own ? "own_" : "tile_") + modelData.key
            label: modelData.own ? modelData.label : qsTranslate("Material", modelData.label)
            icon: modelData.icon
            removable: modelData.own
            listMoving: page.moving || grid.moving
            onChosen: page.appState.chooseTile(modelData)
            onRemove: page.appState.askDelete(modelData.index)
            Connections {
                target: page
                onHideBadges: tile.hideBadge()
            }
        }
    }
}
