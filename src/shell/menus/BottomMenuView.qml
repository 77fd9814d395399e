import QtQuick
import Pondrel.Framework
import Pondrel.Shell

SectionTabs {
    required property BottomMenu bar
    required property EventsSelectionMenu events

    casesShown: bar.casesShown
    dailyShown: bar.dailyShown
    casesFirst: bar.casesFirst
    onCasesClicked: events.GotoSceneCases()
    onDailyClicked: events.GotoSceneDailyChallenges()
}
