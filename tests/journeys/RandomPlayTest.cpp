/*
 * Plays the game with random moves and stops at the first one that breaks a rule. Each turn of
 * NeverBreaksTheGame calls Act, which draws a weighted move and compares what the player holds
 * before and after it, and then CheckProgress, which follows the progress over the whole run. The
 * names of the latest moves are kept for the failure message. The choices come from one seeded
 * generator, so adding, removing or reordering a draw changes the rest of the run for every seed.
 */
#include "data/saves/ICommonSaveData.h"
#include "data/saves/IHintSaveData.h"
#include "data/saves/IProgressSaveData.h"
#include "framework/stage/Display.h"
#include "framework/stage/Stage.h"
#include "platform/Assets.h"
#include "platform/InputSwitch.h"
#include "platform/LifeCycle.h"
#include "puzzle/session/GameState.h"
#include "support/ReturningPlayer.h"

#include <QQuickWindow>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <ranges>

namespace journeys {
namespace {

struct Session {
    const char* Edition;  ///< Files of remote values joined by '+', or none.
    int Seed;
};

/// What must not fall without a tap that spends it.
struct Holdings {
    bool operator==(const Holdings&) const = default;

    int Progress = 0;
    int Coins = 0;
    int Reveals = 0;
    int Erasers = 0;
    int Skips = 0;
};

/// Does whatever a careless player might. RANDOM_PLAY_ACTIONS and RANDOM_PLAY_SEED lengthen and vary it.
class RandomPlay : public testing::TestWithParam<Session> {
protected:
    struct Move {
        // The chance of the move in 200, the sum of the weights in Act.
        int Weight;
        const char* Name;
        void (RandomPlay::*Make)();
        // When false, Act expects the holdings not to fall during the move.
        bool MaySpend;
    };

    void SetUp() override
    {
        auto remote = nlohmann::ordered_json::object();
        // "chapters+adverts" reads config/chapters.json and then config/adverts.json. Where both
        // set the same key, the later file wins.
        for (const auto part : std::string_view(GetParam().Edition) | std::views::split('+')) {
            if (!part.empty())
                remote.update(nlohmann::ordered_json::parse(
                    platform::assets::ReadText("config/" + std::string(part.begin(), part.end()) + ".json")));
        }
        game.Options.RemoteConfigJson = remote.empty() ? std::string() : remote.dump();
        game.SetService("adverts/banner_unit_id", "banner");
        // The save has to be in place before the start. Progress begins above zero, so a loss of
        // it can be noticed from the first move.
        support::SeedReturningPlayer(game, {{"Map Progress", {{"Easy", 6}}}});
        game.Start();
    }

    void Act()
    {
        // Only a tap, a drag or a solving move may spend.
        static constexpr Move Moves[] = {
            {110, "tap a control", &RandomPlay::TapControl, true},
            {8, "tap anywhere", &RandomPlay::TapAnywhere, true},
            {16, "drag", &RandomPlay::Drag, true},
            {10, "back", &RandomPlay::Back, false},
            {30, "wait", &RandomPlay::Wait, false},
            {18, "solve", &RandomPlay::Solve, true},
            {3, "leave", &RandomPlay::LeaveAndReturn, false},
            {2, "jump the date", &RandomPlay::JumpDate, false},
            {2, "switch network", &RandomPlay::SwitchNetwork, false},
            {1, "restart", &RandomPlay::Restart, false},
        };
        int draw = random.Range(0, 200);
        // Takes the weights off the draw until it falls below zero. A draw of 120 goes to 10, 2
        // and then -14, which picks "drag". The weights must add up to 200, the bound of the draw:
        // with a smaller sum a high draw would find no move, and the end of the table would be
        // dereferenced.
        const auto* move = std::ranges::find_if(Moves, [&draw](const Move& next) { return (draw -= next.Weight) < 0; });
        // Noted before the move is made, so that a move that throws is in the list too.
        Note(move->Name);
        const auto before = Held();
        (this->*move->Make)();
        // Compares only when the save was read both before and after the move.
        if (const auto after = Held(); before && after && !move->MaySpend) {
            if (!InChapterEdition()) {
                EXPECT_GE(after->Progress, before->Progress) << move->Name;
            }
            EXPECT_GE(after->Coins, before->Coins) << move->Name;
            EXPECT_GE(after->Reveals, before->Reveals) << move->Name;
            EXPECT_GE(after->Erasers, before->Erasers) << move->Name;
            EXPECT_GE(after->Skips, before->Skips) << move->Name;
        }
    }

    /// A chapter's win overwrites Easy's progress, and it may land a moment after the winning tap.
    bool InChapterEdition() const
    {
        return std::string_view(GetParam().Edition).find("chapters") != std::string_view::npos;
    }

    /// Nothing before the save document is read.
    std::optional<Holdings> Held()
    {
        if (!game.Get<data::ICommonSaveData>().Inited())
            return std::nullopt;
        const auto& hints = game.Get<data::IHintSaveData>();
        return Holdings{game.Get<data::IProgressSaveData>().TotalMapProgress(),
                        game.Get<data::ICommonSaveData>().GetShopSaveData().UserCoins, hints.HintsRevealCell(),
                        hints.HintsClearMistakes(), hints.HintsSkip()};
    }

    void CheckProgress()
    {
        if (!game.Get<data::ICommonSaveData>().Inited())
            return;
        const int progress = game.Get<data::IProgressSaveData>().TotalMapProgress();
        // Deleted data starts from nothing.
        if (!InChapterEdition() && progress > 0) {
            EXPECT_GE(progress, lastProgress);
        }
        // Updated even when the check was skipped. After a deletion takes progress from 7 to 0, a
        // later 1 is compared with 0 and passes, while a fall from 7 to 3 fails.
        lastProgress = progress;
        EXPECT_GE(game.Get<data::ICommonSaveData>().GetShopSaveData().UserCoins, 0);
        EXPECT_GE(game.Get<data::IHintSaveData>().HintsRevealCell(), 0);
        EXPECT_GE(game.Get<data::IHintSaveData>().HintsClearMistakes(), 0);
        EXPECT_GE(game.Get<data::IHintSaveData>().HintsSkip(), 0);
    }

    support::GameDriver game;
    std::deque<std::string> lastMoves;

private:
    void Note(std::string move)
    {
        // TapControl adds the text of its control as a second entry, so 30 entries may cover fewer
        // than 30 moves.
        lastMoves.push_back(std::move(move));
        if (lastMoves.size() > 30)
            lastMoves.pop_front();
    }

    QPointF Anywhere()
    {
        const auto canvas = game.Get<framework::Stage>().GetDisplay().CanvasSize().toSize();
        // Drawn in a statement of its own, because C++ does not fix the order in which arguments
        // are evaluated. This way a seed gives the same point with every compiler. Drag fixes its
        // starting point first for the same reason.
        const int x = random.Range(0, canvas.width());
        return QPointF(x, random.Range(0, canvas.height()));
    }

    void TapControl()
    {
        try {
            // Controls may be missing for a while, for example during a transition. The draw below
            // needs at least one, so this waits and fails if none turns up.
            game.WaitUntil([this] { return !game.Controls().empty(); }, "a way on", 40);
        } catch (const std::runtime_error& error) {
            // Tells two dead ends apart: the input was switched off and not switched on again, or
            // the screen has nothing to tap.
            const bool inputOn = game.Get<platform::InputSwitch>().IsOn();
            throw std::runtime_error((inputOn ? "A screen with no way on: " : "Input left off: ") +
                                     std::string(error.what()));
        }
        auto controls = game.Controls();
        // The cells would crowd out everything else.
        const auto isCell = [](const QQuickItem* item) { return item->property("cell").isValid(); };
        // Range leaves out its upper bound, so this holds for 1 and 2 out of 0, 1 and 2: two times
        // in three the cells are left out. They stay when there is nothing else, as the list must
        // not become empty.
        if (random.Range(0, 3) > 0 && !std::ranges::all_of(controls, isCell))
            std::erase_if(controls, isCell);
        auto* control = controls[random.Range(0, static_cast<int>(controls.size()))];
        Note(control->property("text").toString().toStdString());
        game.TapAt(game.CentreOf(*control));
        // Waits 0 to 29 frames, so the next move may come while the screen is still changing.
        game.Time.Frames(random.Range(0, 30));
    }

    void Solve()
    {
        // Makes up to 29 taps. The controls are read afresh for each one, because a tap can change
        // the cells or the whole screen.
        for (int marks = random.Range(1, 30); marks > 0; --marks) {
            const auto controls = game.Controls();
            const auto next = std::ranges::find_if(controls, [](const QQuickItem* item) {
                const auto* cell = item->property("cell").value<puzzle::Cell*>();
                // Picks a cell whose mark disagrees with the solution, either a true cell without
                // a mark or a false cell with one. Controls that are not cells give a null pointer
                // here and are passed over.
                return cell && cell->IsChecked() != (cell->RealState() == contracts::CellRealState::Checked);
            });
            if (next == controls.end())
                return;
            game.TapAt(game.CentreOf(**next));
        }
    }

    void Drag()
    {
        const auto from = Anywhere();
        game.Drag(from, Anywhere(), 0.1);
    }

    void LeaveAndReturn()
    {
        // What the back key did to the window arrives late.
        QCoreApplication::processEvents();
        std::vector<bool> pauses;
        const auto listener = game.Get<platform::LifeCycle>().PauseChanged.Subscribe(
            [&pauses](bool paused) { pauses.push_back(paused); });
        game.Get<framework::Stage>().Window().showMinimized();
        Wait();
        game.Get<framework::Stage>().Window().showNormal();
        // Lets the window's change arrive before the pauses are compared. The list must then hold
        // exactly one pause and one resumption.
        QCoreApplication::processEvents();
        EXPECT_EQ(pauses, (std::vector{true, false})) << "minimising pauses the game, and showing it resumes";
    }

    void Back()
    {
        game.Back();
        // The back key may have put the window away, and the following moves need it on the
        // screen.
        game.Get<framework::Stage>().Window().showNormal();
    }

    void TapAnywhere() { game.TapAt(Anywhere()); }
    void Wait() { game.Step(random.Range(0.1F, 3.0F)); }
    // Moves the clock by -6 to 59 hours, so the date may also go back.
    void JumpDate() { game.Time.JumpDate(random.Range(-6, 60) * 3600.0); }
    void SwitchNetwork() { game.Device.Online = random.Range(0, 3) > 0; }
    void Restart()
    {
        const auto before = Held();
        game.Restart();
        // Stricter than the check in Act: nothing may be lost, and nothing may be gained either.
        if (const auto after = Held(); before && after) {
            EXPECT_EQ(after, before) << "a restart keeps everything";
        }
    }

    // An unset variable counts as 0 and leaves the session's own seed. With RANDOM_PLAY_SEED=100
    // the four sessions use 101 to 104.
    platform::Random random{
        static_cast<std::uint64_t>(GetParam().Seed + qEnvironmentVariableIntValue("RANDOM_PLAY_SEED"))};
    int lastProgress = 0;
};

TEST_P(RandomPlay, NeverBreaksTheGame)
{
    // The variable can only lengthen the run: unset or 50 both give 300.
    const int actions = std::max(300, qEnvironmentVariableIntValue("RANDOM_PLAY_ACTIONS"));
    for (int action = 0; action < actions; ++action) {
        // An exception becomes an ordinary failure here, so that the assertion below can still
        // print the moves that led to it.
        EXPECT_NO_THROW(Act());
        CheckProgress();
        ASSERT_FALSE(HasFailure() || !game.Log.Texts(platform::LogType::Exception).empty())
            << "at action " << action << ", after " << testing::PrintToString(lastMoves);
        // Drops the plain messages after each action, so the log does not grow with them through a
        // long run. Messages of other types stay.
        std::erase_if(game.Log.Messages, [](const auto& message) { return message.Type == platform::LogType::Info; });
    }
    EXPECT_THAT(game.Events("game_critical_error"), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, RandomPlay,
                         testing::Values(Session{"", 1}, Session{"adverts", 2}, Session{"chapters", 3},
                                         Session{"chapters+adverts", 4}),
                         [](const auto& run) {
                             // Gives names such as "Seed4chapters_adverts". The plus sign has to
                             // go, since GoogleTest accepts only letters, digits and underscores.
                             auto name = std::string("Seed") + std::to_string(run.param.Seed) + run.param.Edition;
                             std::ranges::replace(name, '+', '_');
                             return name;
                         });

}
}
