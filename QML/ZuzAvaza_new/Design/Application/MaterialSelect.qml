import QtQuick 2.12
import DKQML 1.0

// First page of the application page: the eight presets.
Item {
    id: page

    property QtObject appState
    // The swipe view between the pages is moving.
    property bool moving: false

    Grid {
        x: 20 * DKStyle.dShowRatio_W
        width: 760 * DKStyle.dShowRatio_W
        columns: 4

        Repeater {
            model: page.appState.presets
            MaterialTile {
                objectName: "preset_" + modelData.key
                label: qsTranslate("Material", modelData.label)
                icon: modelData.icon
                listMoving: page.moving
                onChosen: page.appState.choosePreset(index)
            }
        }
    }
}
