pragma Singleton
import QtQuick 2.12

// Scale of the 800 x 480 design and the application font, pushed in by the
// main window so that every widget follows the actual screen; and the palette
// every screen takes its colours from.
QtObject {
    property double dShowRatio_W: 1.0
    property double dShowRatio_H: 1.0
    property double dShowRatio_Min: 1.0
    property double dShowRatio_Max: 1.0
    property string fontFamily: Qt.application.font.family

    readonly property color frame: "#3c73b4"       // panel borders
    readonly property color panel: "#000e33"       // panel ground
    readonly property color glass: "#cc000e33"     // work-screen panels over the wallpaper
    readonly property color accent: "#2a7fff"      // selected key, time bar
    readonly property color key: "#263a89"         // keys and tabs not selected
    readonly property color strip: "#21266f"       // title strips, switch halves
    readonly property color label: "#80baff"       // secondary texts
    readonly property color hot: "#ff2a2a"         // temperatures
    readonly property color stale: "#6c6c6c"       // live values the controller no longer confirms
    readonly property color warning: "#e08a00"     // the controller-silence banner
    readonly property color shade: "#cc000000"     // dims what lies under a box or overlay
    readonly property color pressed: "#00aa00"     // a key held down
    readonly property color danger: "#c0392b"      // return and clear keys
    readonly property color selection: "#808000"   // selected text in a field
}
