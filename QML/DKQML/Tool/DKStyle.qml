pragma Singleton
import QtQuick 2.12

// Scale of the 800 x 480 design and the application font, pushed in by the
// main window so that every widget follows the actual screen.
QtObject {
    property double dShowRatio_W: 1.0
    property double dShowRatio_H: 1.0
    property double dShowRatio_Min: 1.0
    property double dShowRatio_Max: 1.0
    property string fontFamily: Qt.application.font.family
}
