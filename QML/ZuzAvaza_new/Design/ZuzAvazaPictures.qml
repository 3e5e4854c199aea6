import QtQuick 2.12

// The work screen's pictures, decoded off the GUI thread from the start and
// kept. The work screen is built at start and again after most pages; decoding
// its pictures on the GUI thread was a third of building it. Its images find
// them in the picture cache as long as source and fill mode are the same here.
Item {
    id: pictures

    visible: false

    readonly property string folder: "qrc:/ZuzAvaza_new/Image/"
    // [file, fitted]: fitted pictures keep their aspect (Image.PreserveAspectFit).
    readonly property var files: [
        ["bar_temp.png", false], ["bar_time.png", false], ["digit_shadow.png", false], ["大按钮底框.png", false],
        ["arrow_left.png", true], ["arrow_right.png", true], ["start.png", true], ["stop.png", true],
        ["menu.png", true], ["关锁.png", true], ["counter.png", true], ["colon.png", true]
    ]
    property alias wallpaper: wallpaper

    Repeater {
        model: pictures.files
        Image {
            asynchronous: true
            source: pictures.folder + modelData[0]
            fillMode: modelData[1] ? Image.PreserveAspectFit : Image.Stretch
        }
    }

    // The background the work screen will show, and the next one chosen.
    Image {
        id: wallpaper
        asynchronous: true
        source: pictures.folder + cpp_para.try_get_para("backimg", "壁纸1.png")
    }

    Connections {
        target: cpp_signal
        onUpdate_zuzavaza_Backimg: wallpaper.source = pictures.folder + strImageName
    }
}
