// Plays the real game to every screen and dialog and saves a picture of each, for people to look at.
// screens OUT LANGUAGE WIDTHxHEIGHT [gtest options]: each scene below is one test, so --gtest_filter picks scenes.

#include "blockpuzzle/BlockPuzzleGameHandler.h"
#include "blockpuzzle/persistence/BlockPuzzleUserData.h"
#include "contracts/IMainMediator.h"
#include "data/levels/ILevelMapWrapper.h"
#include "data/saves/ICommonSaveData.h"
#include "framework/panels/UIManager.h"
#include "framework/popups/ConfirmPopupPanel.h"
#include "framework/popups/DialoguePopupPanel.h"
#include "framework/popups/NotificationPopupPanel.h"
#include "framework/stage/ScreenNavigationService.h"
#include "journeys/CasesJourney.h"
#include "journeys/LessonJourney.h"
#include "modes/daily/DailyChallengesParams.h"
#include "platform/Assets.h"
#include "platform/Localization.h"
#include "shell/boot/GameInstallers.h"
#include "shell/dev/DeveloperConsole.h"
#include "shell/prompts/ToSDialog.h"
#include "support/BlockPlayer.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <gtest/gtest.h>

#include <iostream>

namespace {

using nlohmann::ordered_json;

// The defaults stand until main puts the command line's values in.
struct Setting {
    QString Folder;
    std::string Language = "en";
    QSize Size{540, 960};

    /// 540x960 is 9x16, and so on.
    QString Shape() const
    {
        // 540 and 960 share 60, which gives 9 and 16. Sizes of equal ratio, such as 1080x1920,
        // give the same shape and thus the same file names, so they need separate folders.
        const int common = std::gcd(Size.width(), Size.height());
        return QString("%1x%2").arg(Size.width() / common).arg(Size.height() / common);
    }
};

// Global because gtest creates the fixtures itself and passes them nothing. It must be filled
// before the tests run, as their constructors read it.
Setting setting;

/// Lets what moves come to rest and saves the window as NAME-LANGUAGE-SHAPE.png.
void Shoot(support::GameDriver& game, const QString& name, double settle)
{
    // Time has to pass before the picture, or it would catch a panel halfway through its movement.
    game.Step(settle);
    const auto path =
        QString("%1/%2-%3-%4.png").arg(setting.Folder, name, QString::fromStdString(setting.Language), setting.Shape());
    game.Screenshot(path);
    // Printed after the screenshot call and flushed, so the list of paths grows as the scenes run.
    std::cout << path.toStdString() << std::endl;
}

// Called from the fixture constructors, so window and locale are set before a scene starts the
// game. Any language but "ru" gets the British English locale.
void Prepare(support::GameDriver& game)
{
    game.Options.WindowSize = setting.Size;
    game.Device.Locale = setting.Language == "ru" ? "ru_RU" : "en_GB";
}

/// A player on a window of the chosen size and language.
class Scene : public journeys::CasesJourney {
protected:
    Scene() { Prepare(Game); }

    void Shot(const QString& name, double settle = 1.5) { Shoot(Game, name, settle); }

    /// A player who has come this far in each difficulty; the banner shows from the third level on.
    void StartWithProgress(int easy = 12, ordered_json save = ordered_json::object())
    {
        // Overwrites Easy and leaves the rest of the save alone: 12 with a save holding Normal 100
        // starts with both. An Easy value inside the save is lost to the argument.
        save["Map Progress"]["Easy"] = easy;
        support::StartAtMenu(Game, save);
    }

    framework::UIManager& Ui() { return Game.Get<framework::UIManager>(); }
    contracts::IMainMediator& Mediator() { return Game.Get<contracts::IMainMediator>(); }

    // Actions are found by their name in the console. The step afterwards gives the action time to
    // take effect before the next tap or picture.
    void RunDeveloperAction(const QString& action)
    {
        Game.Get<shell::DeveloperConsole>().Run(action);
        Game.Step(1);
    }

    // Hands the entries of the chapter config to the game as remote settings. Call it before the
    // game starts.
    void UseChapterEdition()
    {
        const auto edition = ordered_json::parse(platform::assets::ReadText("config/chapters.json"));
        for (const auto& [key, value] : edition.items())
            Game.SetRemote(key, value);
        // Set after the loop, so that a value for the same key in the file cannot replace it.
        Game.SetRemote("level_up_reward_block_puzzle_android", {{"enabled", false}});
    }
};

// Separate from Scene because the lesson steps come from another base class. In --gtest_filter its
// test is Lessons.FirstStart, where the others begin with "Scene.".
class Lessons : public journeys::LessonJourney {
protected:
    Lessons() { Prepare(Game); }

    void Shot(const QString& name, double settle = 1.5) { Shoot(Game, name, settle); }
};

// Plays a new player's way in one go: splash, consent, three lessons and the announcement after
// them. No save is prepared.
TEST_F(Lessons, FirstStart)
{
    Game.Start();
    // With the 0.2 of the shot, just 0.5 passes after the start, to catch the splash before the
    // consent screen follows.
    Game.Step(0.3);
    Shot("start-splash", 0.2);
    Game.WaitFor("consent/accept");
    Shot("start-consent");
    Game.Tap("consent/accept");
    Shot("start-consent-confirm");
    Game.Tap("consent/confirm");
    for (const auto* lesson : {"tu0001", "tu0002", "tu0003"}) {
        support::WaitForLevel(Game);
        // Restarts for each lesson and is padded to two digits, so the first picture is
        // tutorial-tu0001-step01 and the files sort in playing order.
        int number = 0;
        for (const auto& step : Steps()) {
            // A step that opens a dialog has its message key inside PopUpDialogEventArgs, the
            // others have it at the top. With neither, at throws and the scene fails.
            const auto key = QString::fromStdString(step.contains("PopUpDialogEventArgs")
                                                        ? step["PopUpDialogEventArgs"]["MessageKey"]
                                                        : step.at("MessageKey"));
            Game.WaitFor(key);
            // Taken before Follow, which carries the step out and so moves past its message.
            Shot(QString("tutorial-%1-step%2").arg(lesson).arg(++number, 2, 10, QChar('0')));
            Follow(step);
        }
        // The last lesson ends with a button to the main menu, the earlier ones with a button to
        // continue; the save tells which to expect.
        Game.WaitFor(Game.Get<data::ICommonSaveData>().TutorialsFinished() ? "win/main_menu" : "common/continue");
        Shot(QString("tutorial-%1-won").arg(lesson), 3);
        TapWhenSettled(Game.Get<data::ICommonSaveData>().TutorialsFinished() ? "win/main_menu" : "common/continue");
    }
    Game.WaitFor("common/close");
    Shot("cases-announcement");
}

// Easy is 0 and Tutorial is 3, so this is a player with no easy level behind them yet.
TEST_F(Scene, MainMenu)
{
    StartWithProgress(0, {{"Map Progress", {{"Tutorial", 3}}}});
    Shot("menu-new-player");
    Game.Tap("main_menu/play");
    Shot("menu-difficulties");
}

TEST_F(Scene, MainMenuLater)
{
    StartWithProgress();
    Shot("menu-returning-player");
    Game.Tap("main_menu/play");
    Shot("menu-difficulties-returning");
}

TEST_F(Scene, Settings)
{
    StartWithProgress();
    Game.Tap("main_menu/settings");
    Shot("settings");
    // The about page comes last and is left open, because the links tapped next are on it.
    for (const auto* page : {"language", "tutorials", "about"}) {
        Game.Tap(QString("settings/%1_page/title").arg(page));
        Shot(QString("settings-%1").arg(page));
        // A const char* compared directly would compare addresses, hence the string.
        if (page != std::string("about"))
            Game.Back();
    }
    for (const auto* link : {"terms_of_use", "privacy_policy"}) {
        Game.Tap(QString("settings/about_page/%1").arg(link));
        // Underscores become hyphens, so terms_of_use is saved as settings-about-terms-of-use.
        Shot(QString("settings-about-%1").arg(link).replace('_', '-'));
        Game.Back();
        // The page needs a moment to come back before the next link can be tapped.
        Game.Step(0.5);
    }
    Game.Tap("settings/privacy_page/title");
    Shot("settings-privacy");
    Game.Tap("settings/privacy_page/consent");
    Shot("settings-privacy-choices");
    Game.Back();
    Game.Step(0.5);
    Game.Tap("settings/privacy_page/delete");
    Shot("settings-privacy-delete");
    // Two steps back: the first leaves the question about deleting, the second the privacy page.
    Game.Back();
    Game.Back();
    // The advertising entry is not required. Where it is missing, the scene passes with one
    // picture fewer.
    if (Game.Shows("settings/ads_preferences_page/title")) {
        Game.Tap("settings/ads_preferences_page/title");
        Shot("settings-advertising");
    }
}

TEST_F(Scene, Cheats)
{
    // Set before the start, as in the other scenes that use developer tools.
    Game.Device.Development = true;
    StartWithProgress();
    Shot("dev-menu");
    Game.Tap("DEV");
    Shot("dev-console");
    // Closed from code, since the menu below is tapped next.
    Game.Get<shell::DeveloperConsole>().Close();
    Game.Tap("main_menu/settings");
    Game.Tap("Cheats");
    Shot("dev-cheats");
    Game.Tap("Choose a level");
    Shot("dev-level-list");
}

TEST_F(Scene, EasyLevel)
{
    StartWithProgress(0);
    support::PlayFromMenu(Game);
    support::WaitForLevel(Game);
    Shot("level-easy");
    Game.Tap("game/pause");
    Shot("level-pause");
    Game.Tap("pause/resume");
    // Lets the pause panel go before the hint button behind it is tapped.
    Game.Step(1);
    Game.Tap("hints/reveal_cell");
    Shot("level-hint");
    support::SolveLevel(Game);
    // A short 0.8 catches the board's win animation; the win screen is waited for and taken
    // separately.
    Shot("level-won-wave", 0.8);
    Game.WaitFor("win/main_menu");
    Shot("level-won", 2);
}

TEST_F(Scene, LargeBoardWithBanner)
{
    // The install function and the banner unit must be in place before the start. Easy 12 is well
    // past the third level, where the banner begins.
    Game.Install = shell::InstallGame;
    Game.SetService("adverts/banner_unit_id", "house-banner");
    StartWithProgress(12, {{"Map Progress", {{"Normal", 100}, {"Hard", 60}, {"Insane", 39}}}});
    support::PlayFromMenu(Game);
    Game.WaitFor("advert/banner");
    // The level's id is looked up by difficulty and position, so the scene keeps working when the
    // levels are remade under other ids.
    support::OpenLevelById(Game, Game.Get<data::ILevelMapWrapper>().GetLevelAt(contracts::Difficulty::Insane, 39).Id);
    Shot("level-insane-banner");
    // Zooms in at the middle of the board and then drags, so the picture shows a moved, enlarged
    // part of it.
    Game.TurnWheel(Game.CentreOf(Game.WaitFor("board")), 3);
    Game.Drag({700, 700}, {400, 600});
    Shot("level-insane-zoomed");
}

TEST_F(Scene, NormalLevelWithExtraClue)
{
    StartWithProgress(12);
    // The 12 is progress in Easy; nothing is saved for Normal.
    support::PlayFromMenu(Game, "normal");
    support::WaitForLevel(Game);
    Shot("level-normal");
}

TEST_F(Scene, Losing)
{
    StartWithProgress(3);
    // With true, this scene runs into the second chance screen. The next scene passes false and
    // ends on the lost screen instead.
    UseRules(true);
    support::PlayFromMenu(Game);
    support::WaitForLevel(Game);
    // One mistake is made and photographed alone before LoseLevel makes the loss complete.
    support::CheckCell(Game, support::WrongCell(Game, 0));
    Shot("level-mistake");
    support::LoseLevel(Game);
    Shot("level-second-chance", 2);
}

TEST_F(Scene, LosingWhileMarkingFreely)
{
    StartWithProgress(3);
    UseRules(false);
    support::PlayFromMenu(Game);
    support::WaitForLevel(Game);
    support::LoseLevel(Game);
    Shot("level-lost", 2);
}

TEST_F(Scene, LevelUpReward)
{
    // The reward list has a single entry, so a draw by weight has one outcome and the picture is
    // the same each time. It is parsed from text because nested braces around one object could be
    // read as an object instead of an array.
    Game.SetRemote("level_up_reward_android",
                   {{"enabled", true},
                    {"start_level", 1},
                    {"min_rewarded_level", 2},
                    {"rewards", ordered_json::parse(R"([{"id": 4, "weight": 1, "booster_1": 2, "skip": 1,
                                                         "coins": 1500}])")}});
    StartWithProgress(0);
    support::PlayFromMenu(Game);
    support::WaitForLevel(Game);
    support::SolveLevel(Game);
    Game.WaitFor("level_up/collect");
    Shot("level-up-reward", 2);
}

// Shows the prompts one after another over the menu. Each must be gone before the next is opened,
// or the pictures would show them stacked.
TEST_F(Scene, Prompts)
{
    StartWithProgress();
    // A value left under this key must not get in the way of the prompt.
    Game.Prefs().DeleteKey("rate_off");
    Mediator().ShowRateUsDialog({});
    Shot("prompt-rate-us");
    Game.Tap("rate_us/later");
    Game.Step(1);
    Mediator().ShowConnectionLostDialogPopup({});
    Shot("prompt-connection-lost");
    Game.Back();
    Game.Step(1);
    Mediator().ShowNoAdsAvailablePopup({});
    Shot("prompt-no-adverts");
    Game.Back();
    Game.Step(1);
    Mediator().ShowCollectExtraPopup({.keys = 3, .coins = 150, .onClose = {}});
    Shot("prompt-collect-extra");
    // Hidden by its panel name rather than with a step back.
    Ui().HidePanel("BlockPuzzleCollectExtraPopup", {}, true);
    Game.Step(1);
    Game.Get<shell::ToSDialog>().Show();
    Shot("prompt-terms");
    Game.Tap("terms/accept");
    Game.Step(1);
    // The panels below borrow texts from the settings pages, so they appear in the chosen language
    // with lines of real length.
    const auto& text = Game.Get<platform::Localization>();
    Ui().ShowPanel<framework::ConfirmPopupPanel>(framework::ConfirmPopupPanelData{
        text.Text("settings/privacy_page/deleted_text"), {framework::UiMessageBoardButtonType::Ok}});
    Shot("prompt-confirm");
    Game.Tap("popup/ok");
    Ui().ShowPanel<framework::DialoguePopupPanel>(
        framework::DialoguePopupPanelData{text.Text("settings/privacy_page/delete_text"),
                                          {framework::UiMessageBoardButtonType::Confirm},
                                          {framework::UiMessageBoardButtonType::No}});
    Shot("prompt-question");
    Game.Tap("popup/no");
    Ui().ShowPanel<framework::NotificationPopupPanel>(
        framework::NotificationPopupPanelData{text.Text("settings/privacy_page/deleted_title")});
    Shot("prompt-notification", 0.5);
    // The notification is not tapped away; this time is for it to leave by itself.
    Game.Step(3);
    Ui().ShowPanel("Dialog", text.Text("settings/ads_preferences_page/desc_p1"));
    Shot("prompt-plain-dialog");
    Game.Back();
    Game.Step(1);
    // Last in the scene, because nothing here closes the loader again.
    Mediator().ShowLoader();
    Shot("prompt-loader", 0.5);
}

TEST_F(Scene, Updates)
{
    StartWithProgress();
    Mediator().ShowUpdatePopup({.on_closed = {}, .show_reason = contracts::ShowUpdatePopupReason::ShowHard});
    Game.WaitFor("update_popup/update");
    Shot("prompt-update-forced");
    // The forced prompt is left by restarting the game, which gives the optional one a fresh menu.
    Game.Quit();
    Game.Start();
    support::WaitForMenu(Game);
    Mediator().ShowUpdatePopup({.on_closed = {}, .show_reason = contracts::ShowUpdatePopupReason::ShowSoft});
    Game.WaitFor("update_popup/update");
    Shot("prompt-update-optional");
    Game.Tap("update_popup/update");
    Shot("prompt-update-no-store", 0.5);
}

TEST_F(Scene, Shop)
{
    StartWithProgress();
    Game.Tap("shop/coins");
    Game.WaitFor("shop/subtitle");
    Shot("shop");
    // The offer is found by the price on its button, so another price in the shop breaks this tap.
    Game.Tap("$0.99");
    Shot("shop-purchase");
}

TEST_F(Scene, Cases)
{
    // The flag says that the start popup has not been seen, so that it opens at this start.
    support::SeedReturningPlayer(Game, {{"Cases Is Showed Start Popup", false}});
    Game.Start();
    Game.WaitFor("cases/new_cases_started_description");
    Shot("cases-start-popup");
    Coins() = 1000;
    Game.Tap("cases/investigate");
    Game.WaitFor(Folder(1));
    Shot("cases-map");
    Game.Tap(Folder(1));
    Game.WaitFor("nextPhrase");
    Shot("cases-dialogue");
    // Skips the conversation, which would otherwise have to be tapped through phrase by phrase
    // before the level.
    Game.Tap("cases/skip");
    support::WaitForLevel(Game);
    Shot("cases-level");
    support::SolveLevel(Game);
    Game.WaitFor("cases/clue_found");
    Shot("cases-won", 2);
    TapWhenSettled("common/continue");
    Game.Tap("cases/skip");
    Game.WaitFor("playClue");
    Shot("cases-clue-board");
}

TEST_F(Scene, CasesLater)
{
    // Names five levels of cs01 and two of cs02, and the scene then opens the second folder.
    OpenMap({"cs0101", "cs0102", "cs0103", "cs0104", "cs0105", "cs0201", "cs0202"});
    Shot("cases-map-later");
    Game.Tap(Folder(2));
    Game.Step(1);
    // A conversation may or may not come first; a plain tap would fail when there is none.
    if (Game.Shows("cases/skip"))
        Game.Tap("cases/skip");
    Game.WaitFor("playClue");
    Shot("cases-clue-board-later");
    Mediator().ShowCasesInfoDialog({});
    Shot("cases-info");
}

TEST_F(Scene, StoryEvent)
{
    // Switches the cases off before the start, so that the story event takes the stage. The flag
    // in the save lets its start popup open.
    Game.SetRemote("case_enabled", {{"android", false}});
    support::SeedReturningPlayer(Game,
                                 {{"Map Progress", {{"Easy", 3}}}, {"Detective Story Is Showed Start Popup", false}});
    Game.Start();
    Game.WaitFor("common/next");
    Shot("event-start-popup");
    Game.Tap("common/next");
    Shot("event-start-popup-2");
    Game.Back();
    support::WaitForMenu(Game);
    Shot("event-menu-card");
    Game.Tap("eventCardPlay");
    Game.WaitFor("eventScreen");
    Shot("event-screen");
    Game.Tap("eventPlayLevel");
    support::WaitForLevel(Game);
    Shot("event-level");
    support::SolveLevel(Game);
    Game.WaitFor("eventWinScreen");
    // Waits 8 instead of the usual 1.5, for the longer sequence on this win screen.
    Shot("event-won", 8);
    Mediator().ShowEventInfoDialog({.on_closed = {}, .page = 3});
    Shot("event-info");
}

TEST_F(Scene, StoryEventOver)
{
    Game.SetRemote("case_enabled", {{"android", false}});
    StartWithProgress(3);
    Game.Quit();
    // 121 hours are five days and one hour. The game has run once before the jump, so the time
    // passes for a player who already has the event.
    Game.Time.JumpDate(121 * 3600);
    Game.Start();
    Game.WaitFor("events/extend");
    Shot("event-extension");
    Game.Back();
    support::WaitForMenu(Game);
    Shot("event-menu-time-over");
    Mediator().ShowEventFinishedDialog({});
    Shot("event-finished");
}

TEST_F(Scene, DailyCalendar)
{
    Game.Device.Development = true;
    // The first day is today by the game's own clock, not the computer's, so both agree on the
    // date.
    StartWithProgress(12, {{"Daily Challenges Data", {{"First date", Game.Time.Now().ToIso()}}}});
    // As if the mode were switched on, so that the win screen names the day.
    Game.Get<modes::DailyChallengesParams>().IsChallengesEnabled = true;
    RunDeveloperAction("Daily calendar");
    Game.WaitFor("dailyCalendar");
    Shot("daily-calendar");
    Mediator().ShowDailyChallengesInfoDialog({.page = 2});
    Shot("daily-info");
    Game.Back();
    Game.Step(1);
    Game.Tap("common/play");
    support::WaitForLevel(Game);
    Shot("daily-level");
    support::SolveLevel(Game);
    // A longer wait than usual, since the shot follows the win directly without waiting for a
    // button.
    Shot("daily-won", 6);
}

TEST_F(Scene, ChapterEdition)
{
    UseChapterEdition();
    Game.Device.Development = true;
    support::StartAtMenu(Game);
    Shot("chapters-menu");
    const auto& text = Game.Get<platform::Localization>();
    // The card's label is put together from the story and chapter titles in the current language,
    // so the tap works in both.
    Game.Tap(text.Text("rovov_iridu_puzzle/stories/title_1") + ", " + text.Text("rovov_iridu_puzzle/chapters/title_1"));
    for (const auto* level : {"bp1101", "bp1102", "bp1103"}) {
        support::WaitForBoard(Game);
        if (level == std::string("bp1101"))
            Shot("chapters-level");
        support::SolveLevel(Game);
        // After the last of the three levels the button leads to the menu instead of the next
        // level, and waiting for the wrong one would fail.
        const bool last = level == std::string("bp1103");
        Game.WaitFor(last ? "win/main_menu" : "win/next_level");
        if (last)
            Shot("chapters-level-won", 2);
        TapWhenSettled(last ? "win/main_menu" : "win/next_level");
    }
    support::WaitForMenu(Game);
    Shot("chapters-menu-later", 3);

    Game.Tap("rovov_iridu_puzzle/play_block_puzzle");
    support::BlockPlayer blocks{Game};
    Game.WaitFor("blocks/board");
    Shot("blocks-tutorial");
    blocks.PlayTutorialSteps();
    Shot("blocks-tutorial-done");
    Game.Tap("common/play");
    // The tutorial's closing title must be gone, and the board ready for input, before a move can
    // land.
    Game.WaitUntilGone("blocks/tutorial/complete_title");
    blocks.WaitForInput();
    // value throws when no move exists, so the scene fails here instead of showing an untouched
    // board.
    blocks.Play(blocks.FindMove().value());
    Shot("blocks-run");
    Game.Tap("blocks/pause");
    Shot("blocks-pause");
    Game.Back();
    Game.Step(1);
    // Plays the run to its end, because the last board and the result appear only then.
    blocks.PlayUntilStuck();
    Game.WaitFor("blocks/result/last_board");
    Shot("blocks-last-board");
    // Nothing is tapped between these two shots: the result follows the last board by itself.
    Shot("blocks-result", 3);
    Game.Back();
    support::WaitForMenu(Game);
    Game.Step(3.5);
    Shot("chapters-menu-after-run");

    RunDeveloperAction("Keys +100");
    Shot("chapters-with-keys");
    // Comes at the end, as it changes the chapter that the earlier pictures show.
    RunDeveloperAction("Win chapter");
    Shot("chapters-chapter-won", 3);
}

/// Warnings are shown, and each scene goes on.
void PrintWarning(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // Debug and info messages are dropped, and so is the notice about XDG_RUNTIME_DIR. The rest
    // goes to the error stream, apart from the list of paths.
    if (type != QtDebugMsg && type != QtInfoMsg && !message.contains("XDG_RUNTIME_DIR"))
        std::cerr << "warning: " << message.toStdString() << '\n';
}

}

int main(int argc, char** argv)
{
    // Takes gtest's own options out of argc and argv, so the count below is the program's name and
    // three arguments.
    testing::InitGoogleTest(&argc, argv);
    if (argc != 4) {
        std::cerr << "usage: screens OUT en|ru WIDTHxHEIGHT [gtest options]\n";
        return 2;
    }
    setting.Folder = argv[1];
    setting.Language = argv[2];
    // "540x960" gives 540 and 960. A part that is missing or no number becomes 0.
    const auto size = QString(argv[3]).split('x');
    setting.Size = {size.value(0).toInt(), size.value(1).toInt()};
    QDir().mkpath(setting.Folder);
    // Must live until the tests are done, so it is a named local and not a temporary.
    const support::TestEnvironment environment(argc, argv);
    qInstallMessageHandler(PrintWarning);
    // The result is not 0 when a scene fails, so a script can tell that pictures may be missing.
    return RUN_ALL_TESTS();
}
