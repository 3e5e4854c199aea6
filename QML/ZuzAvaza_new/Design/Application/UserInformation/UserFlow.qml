import QtQuick 2.12
import DKQML 1.0

// Carries out what an account action returned: shows the next page, or the
// message box a moment later with the page left as it was.
Item {
    id: flow

    property alias accounts: acc
    property var pending: []
    property string pendingPage: ""

    // A refusal was shown: the page selects its text again.
    signal refused()

    function run(result) {
        if (result.page !== undefined && result.pauseMs !== undefined) {
            pendingPage = result.page
            pageLater.interval = result.pauseMs
            pageLater.restart()
        } else if (result.page !== undefined) {
            show_qml(result.page, m_root)
        } else if (result.message !== undefined) {
            pending = result.message
            later.restart()
        }
    }

    visible: false

    UserAccounts {
        id: acc
    }

    // A page that follows its action after a pause.
    Timer {
        id: pageLater
        onTriggered: show_qml(flow.pendingPage, m_root)
    }

    Timer {
        id: later
        interval: 100
        onTriggered: {
            DKMessage.show(flow.pending[0], flow.pending[1])
            flow.refused()
        }
    }
}
