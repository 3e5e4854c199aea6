import QtQuick 2.12
import "../../../../Module"
import "user_rules.js" as Rules

// Name keyboard of the account pages: confirm hands the text to the account
// action named by action, return shows backPage; a refusal selects the text again.
NameKeyBoard {
    id: page

    property string action: ""
    property string backPage: "UserInformation"
    readonly property alias accounts: flow.accounts

    onConfirmed: flow.run(flow.accounts[page.action](text))
    onGoBack: show_qml(Rules.page(page.backPage), m_root)

    UserFlow {
        id: flow
        onRefused: page.input.selectAll()
    }
}
