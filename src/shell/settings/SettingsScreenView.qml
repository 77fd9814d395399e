import QtQuick
import Pondrel.Framework
import Pondrel.Shell

ScreenView {
    id: root

    required property SettingsScreen panel
    readonly property SettingsMenu menu: panel.menu

    interactable: panel.interactable

    DeskBackground {}

    ScreenHeader {
        id: header

        // Every page has a title.
        title: page.item ? page.item.title : "" // qmllint disable type
        onBackClicked: root.menu.PressBackButton()
    }

    Loader {
        id: page

        readonly property var pages: [main, language, tutorials, about, privacy, adverts, cheats, levels]

        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Display.bottomInset
        anchors.horizontalCenter: parent.horizontalCenter
        width: 1080
        sourceComponent: pages[root.menu.page]
    }

    Component { id: main; MainPageView { menu: root.menu; page: root.panel.mainPage } }
    Component { id: language; LanguagePageView { page: root.panel.languagePage } }
    Component { id: tutorials; TutorialsPageView { page: root.panel.tutorialsPage } }
    Component { id: about; AboutPageView { menu: root.menu; page: root.panel.aboutPage } }
    Component { id: privacy; PrivacySettingsPageView { menu: root.menu; page: root.panel.privacyPage } }
    Component { id: adverts; AdsPreferencesPageView { page: root.panel.privacyPage } }
    Component { id: cheats; CheatsPageView { menu: root.menu; page: root.panel.cheatsPage } }
    Component { id: levels; LevelSelectionPageView { page: root.panel.cheatsPage } }

    QuestionOverlay {
        shown: root.menu.dialog === SettingsMenu.ChangeGameplay
        title: Terms.text("settings/main_page/gameplay_toggle/confirm_title")
        text: Terms.text("settings/main_page/gameplay_toggle/confirm_text")
        acceptText: Terms.text("settings/main_page/gameplay_toggle/confirm")
        onAccepted: root.panel.mainPage.ToggleGameplay()
        onDeclined: root.menu.HideDialog()
    }

    QuestionOverlay {
        shown: root.menu.dialog === SettingsMenu.ChangeLocalization
        title: Terms.text("settings/language_page/confirm_title")
        text: Terms.text("settings/language_page/confirm_text")
        acceptText: Terms.text("common/yes")
        onAccepted: root.panel.languagePage.ConfirmChangeLocalization()
        onDeclined: root.menu.HideDialog()
    }

    QuestionOverlay {
        shown: root.menu.dialog === SettingsMenu.DeleteMyData
        title: Terms.text("settings/privacy_page/delete_title")
        text: Terms.text("settings/privacy_page/delete_text")
        acceptText: Terms.text("settings/privacy_page/delete_confirm")
        acceptColor: Theme.cross
        onAccepted: root.panel.privacyPage.DeleteData()
        onDeclined: root.menu.HideDialog()
    }

    // The pages that the about page could not open, as packaged with the game.
    QuestionOverlay {
        shown: root.menu.dialog === SettingsMenu.TermsOfUse
        title: Terms.text("consent/terms")
        text: Terms.text("consent/terms_text")
        acceptText: Terms.text("common/back")
        declineText: ""
        onAccepted: root.menu.HideDialog()
    }

    QuestionOverlay {
        shown: root.menu.dialog === SettingsMenu.PrivacyPolicy
        title: Terms.text("consent/policy")
        text: Terms.text("consent/policy_text")
        acceptText: Terms.text("common/back")
        declineText: ""
        onAccepted: root.menu.HideDialog()
    }

    QuestionOverlay {
        shown: root.menu.dialog === SettingsMenu.DataDeleted
        title: Terms.text("settings/privacy_page/deleted_title")
        text: Terms.text("settings/privacy_page/deleted_text")
        acceptText: Terms.text("common/ok")
        declineText: ""
        onAccepted: root.panel.privacyPage.GoToSplashScreen()
    }
}
