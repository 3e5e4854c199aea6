import QtQuick 2.12
import DKQML 1.0
import "qrc:/DKQML/Function"
import "settings_rules.js" as Rules

// Wallpaper: eight thumbnails; the one in use has an orange ground.
SettingListPage {
    id: page
    objectName: "CtrlBackground"
    title: qsTr("壁纸设置")
    parentPage: "qrc:/ZuzAvaza_new/Design/Application/Setting/Setting.qml"

    property string current: cpp_para.try_get_para("backimg", "壁纸1.png")

    SettingState {
        id: settings
    }

    Grid {
        columns: 4
        width: page.list.width
        Repeater {
            model: Rules.wallpapers
            Rectangle {
                objectName: "wallpaper_" + (index + 1)
                width: 190 * DKStyle.dShowRatio_W
                height: 180 * DKStyle.dShowRatio_H
                color: page.current === modelData ? "#ff8800" : DKStyle.panel
                border.color: DKStyle.frame
                border.width: 1
                radius: 6 * DKStyle.dShowRatio_Min
                Image {
                    x: 10 * DKStyle.dShowRatio_W
                    y: 10 * DKStyle.dShowRatio_H
                    width: parent.width - 20 * DKStyle.dShowRatio_W
                    height: parent.height - 50 * DKStyle.dShowRatio_H
                    source: "qrc:/ZuzAvaza_new/Image/" + modelData
                    sourceSize.width: 200
                    fillMode: Image.PreserveAspectCrop
                    asynchronous: true
                }
                Text {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 40 * DKStyle.dShowRatio_H
                    text: String(index + 1)
                    color: "white"
                    font.family: DKStyle.fontFamily
                    font.pixelSize: 24 * DKStyle.dShowRatio_Min
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                // A drag across the thumbnails chooses none.
                TapArea {
                    anchors.fill: parent
                    tapAtOnce: true
                    onClick: {
                        settings.setWallpaper(modelData)
                        page.current = modelData
                    }
                }
            }
        }
    }
}
