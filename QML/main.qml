import QtQuick 2.12
import QtQuick.Window 2.12
import DKQML 1.0
import "Module"
import "js/Ratio.js" as Ratio

// Root window: scales the 800 x 480 design, restores the user state at start
// and shows pages and dialogs in its layers.
Window {
    id: mainwindow

    // The scale lives in DKStyle; these read it for callers holding the window.
    readonly property double dShowRatio_W: DKStyle.dShowRatio_W
    readonly property double dShowRatio_H: DKStyle.dShowRatio_H
    readonly property double dShowRatio_Min: DKStyle.dShowRatio_Min
    readonly property double dShowRatio_Max: DKStyle.dShowRatio_Max
    property int nRecvE08Times: 0
    property int nRecvE09Times: 0

    readonly property string firstPage: "qrc:/ZuzAvaza_new/ZuzAvazaDesigner.qml"
    // The layers and keyboards, for code outside this file's scope.
    property alias para: m_para
    property alias pageArea: m_root
    property alias alarmLayer: m_alarm
    property alias dialogArea: m_front
    property alias readyOverlay: m_ready
    property alias moveKeyBoard: m_keyboard
    property alias funcKeyBoard: m_funckeyboard
    property alias replaceArea: m_dialog

    visible: true
    title: m_para.software_title
    width: m_para.software_width
    height: m_para.software_height
    color: "black"

    onWidthChanged: m_para.software_width = width
    onHeightChanged: m_para.software_height = height

    MainPara {
        id: m_para
        software_width: 800 * DKStyle.dShowRatio_W
        software_height: 480 * DKStyle.dShowRatio_H
    }

    FontLoader {
        id: appFont
        source: "qrc:/Fonts/SourceHanSansCN-Regular.ttf"
    }
    // The same family's bold face, so bold texts are drawn bold and not regular.
    FontLoader {
        source: "qrc:/Fonts/SourceHanSansCN-Bold.ttf"
    }

    Binding {
        target: DKStyle
        property: "fontFamily"
        value: appFont.name
        when: appFont.status === FontLoader.Ready
    }

    // ---- page functions ----

    function clear_childs(frame) {
        var kids = frame.children
        for (var i = kids.length - 1; i >= 0; --i)
            remove_child(kids[i])
    }

    // A removed child is gone for add_qml at once, though destroy() is deferred.
    function remove_child(obj) {
        if (obj.component_src !== undefined)
            obj.component_src = ""
        obj.visible = false
        obj.destroy()
    }

    function create_qml(qml, frame, props) {
        var comp = Qt.createComponent(qml)
        if (comp.status !== Component.Ready) {
            console.warn("cannot create", qml, comp.errorString())
            return null
        }
        var obj = comp.createObject(frame, props)
        if (obj === null)
            console.warn("cannot create", qml)
        return obj
    }

    // The new page is made before the old one goes: a page that cannot be
    // created leaves the screen as it was instead of an empty area.
    function show_qml(qml, frame) {
        var obj = create_qml(qml, frame, {})
        if (obj === null) {
            console.warn("page not shown, keeping the current one:", qml)
            return null
        }
        var kids = frame.children
        for (var i = kids.length - 1; i >= 0; --i) {
            if (kids[i] !== obj)
                remove_child(kids[i])
        }
        return obj
    }

    function add_qml(qml, frame, paravalue) {
        var kids = frame.children
        for (var i = 0; i < kids.length; ++i) {
            if (kids[i].component_src === qml)
                return null
        }
        var para = (paravalue === undefined || paravalue === null) ? {} : paravalue
        return create_qml(qml, frame, { "component_src": qml, "input_para": para })
    }

    function delete_qml(qml, frame) {
        var kids = frame.children
        for (var i = kids.length - 1; i >= 0; --i) {
            if (kids[i].component_src === qml)
                remove_child(kids[i])
        }
    }

    // ---- start ----

    function set_show_ratio(w, h) {
        var r = Ratio.showRatios(w, h)
        DKStyle.dShowRatio_W = r.w
        DKStyle.dShowRatio_H = r.h
        DKStyle.dShowRatio_Min = r.min
        DKStyle.dShowRatio_Max = r.max
    }

    // Every start but the one after a language change begins as Guest, with
    // the pressing order of the current material back at its first segment.
    function reset_user_state() {
        cpp_para.set_para("m_nNeedRunBee", "1")
        cpp_para.set_para("m_curUserName", "Guest")
        if (cpp_para.try_get_para("m_lastUserName", "Guest") !== "Guest")
            cpp_para.set_para("m_strMaterialSelNameIndex", "0")

        var folder = param_mge.get_config_path() + "TechLibrary/MainMaterial"
        var path = folder
        var sub = "Guest"
        var file
        if (Number(cpp_para.try_get_para("m_strMaterialSelNameIndex", "0")) < 8) {
            file = cpp_para.try_get_para("m_strMaterialSelNameIndex", "1") + ".ini"
        } else {
            path = folder + "/Guest"
            sub = "SelfMaterial"
            file = cpp_para.try_get_para("m_strMaterialSelName", "M1") + ".ini"
        }
        param_mge.set_path_fp_para(path, sub, file, "m_nCurCountIndexL", "0")
        param_mge.set_path_fp_para(path, sub, file, "m_nCurCountIndexR", "0")

        cpp_para.set_para("m_nCurCountIndexL", "0")
        cpp_para.set_para("m_nCurCountIndexR", "0")
        cpp_para.set_para("m_nFirstOnTemper", "0")
        cpp_para.set_para("m_nStopAlarmE04", "0")
    }

    function start_sequence() {
        // The window follows m_para through its bindings.
        m_para.software_width = 800 * DKStyle.dShowRatio_W
        m_para.software_height = 480 * DKStyle.dShowRatio_H
        startTimer.stop()

        if (Number(cpp_para.try_get_para("m_nChangeLanguage", "0")) === 1) {
            // Restarted in a new language: the overlay stays up for the pause.
            show_qml(firstPage, m_root)
            m_ready.visible = true
            languagePause.start()
            return
        }
        reset_user_state()
        show_first_page()
    }
    function show_first_page() {
        show_qml(firstPage, m_root)
        Qt.callLater(prepare_application_page)
    }
    Timer {
        id: languagePause
        interval: 3000
        onTriggered: {
            m_ready.visible = false
            cpp_para.set_para("m_nChangeLanguage", "0")
            mainwindow.show_first_page()
        }
    }

    // The application page, the way off the work screen, compiled in the
    // background once the work screen is shown, so that its first visit does
    // not wait for it. Kept, and never created from here. (The machine
    // parameters, the next slowest to compile, cost 3 MiB kept this way.)
    property var preparedApplicationPage: null
    function prepare_application_page() {
        preparedApplicationPage = Qt.createComponent("qrc:/ZuzAvaza_new/Design/Application/ApplicationDesigner.qml",
                                                     Component.Asynchronous)
    }

    Timer {
        id: startTimer
        interval: 1
        repeat: false
        onTriggered: mainwindow.start_sequence()
    }

    Component.onCompleted: {
        set_show_ratio(width, height)
        startTimer.start()
        cpp_tool.send_cmd("pressdeck", "Qml##SetBright##" + cpp_para.try_get_para("m_nBright", "100"))
    }

    onClosing: {
        close.accepted = false
        show_qml("qrc:/Dialog/CloseDialog.qml", m_dialog)
    }

    Connections {
        target: cpp_signal
        onQml_test: {
            if (str === "?")
                mainwindow.add_qml("qrc:/Dialog/ShowMessageBox_question.qml", m_front)
            else
                mainwindow.add_qml("qrc:/Dialog/ShowMessageBox.qml", m_front)
        }
        onUpdate_chosematerial: mainwindow.add_qml("qrc:/Module/ChoseMaterial.qml", m_front)
    }

    // The work screen's pictures, decoded ahead and kept (not shown).
    Loader {
        id: m_pictures
        objectName: "workPictures"
        source: "qrc:/ZuzAvaza_new/Design/ZuzAvazaPictures.qml"
    }

    // ---- layers, bottom to top ----

    // Pages, their overlays and dialogs. While the controller is silent they
    // shrink a little towards the bottom, so the banner above them hides nothing.
    Item {
        id: m_stage
        objectName: "stage"
        anchors.fill: parent
        z: 0
        readonly property real shrink: m_silence.visible ? (mainwindow.height - m_silence.height) / mainwindow.height : 1
        transform: Scale {
            origin.x: m_stage.width / 2
            origin.y: m_stage.height
            xScale: m_stage.shrink
            yScale: m_stage.shrink
        }

        // One page at a time.
        Item {
            id: m_root
            objectName: "pageArea"
            anchors.fill: parent
            z: 0
        }

        // Alarm and status overlays of the work screen, over every page.
        Loader {
            id: m_alarm
            objectName: "alarmLayer"
            anchors.fill: parent
            z: 0
            source: "qrc:/ZuzAvaza_new/Design/ZuzAvazaAlarmForms.qml"
        }

        // Dialogs and message boxes that add up.
        Item {
            id: m_front
            objectName: "dialogArea"
            anchors.fill: parent
            z: 20
        }
    }

    // The controller board does not answer: a strip across the top of every page,
    // above the shrunken stage. Taps go through.
    Rectangle {
        id: m_silence
        objectName: "controllerStaleBanner"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: 40 * DKStyle.dShowRatio_H
        z: 25
        visible: cpp_signal.controller_stale
        color: DKStyle.warning

        Text {
            objectName: "controllerStaleText"
            anchors.fill: parent
            anchors.leftMargin: 20 * DKStyle.dShowRatio_W
            anchors.rightMargin: 20 * DKStyle.dShowRatio_W
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            fontSizeMode: Text.Fit
            minimumPixelSize: 12
            text: qsTr("控制板无响应")
            color: "black"
            font.family: DKStyle.fontFamily
            font.pixelSize: Math.max(1, 28 * DKStyle.dShowRatio_Min)
            font.bold: true
        }
    }

    // "准备中" while the controller prepares.
    Loader {
        id: m_readyForm
        objectName: "readyFormLayer"
        anchors.fill: parent
        z: 30
        source: "qrc:/ZuzAvaza_new/Design/ZuzAvazaReadyForm.qml"
    }

    // "准备中" after a restart in a new language.
    Rectangle {
        id: m_ready
        objectName: "readyOverlay"
        anchors.fill: parent
        z: 30
        visible: false
        color: DKStyle.shade

        MouseArea {
            anchors.fill: parent
        }

        Text {
            anchors.centerIn: parent
            width: parent.width - 40 * DKStyle.dShowRatio_W
            horizontalAlignment: Text.AlignHCenter
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 12
            text: qsTr("准备中")
            color: "white"
            font.family: DKStyle.fontFamily
            font.pixelSize: Math.max(1, 60 * DKStyle.dShowRatio_Min)
        }
    }

    // Made when first shown, not at start, and kept from then on.
    Loader {
        id: m_keyboard
        objectName: "moveKeyBoard"
        anchors.centerIn: parent
        z: 30
        active: visible || status === Loader.Ready
        visible: m_para.isShowMoveKeyBoard && m_para.enableShowMoveKeyBoard
        sourceComponent: KeyBoard {
            // Made while shown: no visibility change tells it to fill its line.
            Component.onCompleted: if (visible) reload()
        }
    }

    // Twin of the pop-up keyboard; nothing asks for it, so it is made when first
    // shown (not at start) and kept from then on.
    Loader {
        id: m_funckeyboard
        objectName: "funcKeyBoard"
        anchors.centerIn: parent
        z: 30
        active: m_para.isShowFuncKeyBoard || status === Loader.Ready
        visible: m_para.isShowFuncKeyBoard
        sourceComponent: KeyBoard {
            title: m_para.funcKeyBoardName
            startText: m_para.funcKeyBoardValue
            // Made while shown: no visibility change tells it to fill its line.
            Component.onCompleted: if (visible) reload()
        }
    }

    // One dialog at a time (the close box).
    Item {
        id: m_dialog
        objectName: "replaceArea"
        anchors.fill: parent
        z: 30
    }
}
