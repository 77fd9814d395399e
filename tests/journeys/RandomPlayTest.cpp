#include "data/saves/ICommonSaveData.h"
#include "data/saves/IHintSaveData.h"
#include "data/saves/IProgressSaveData.h"
#include "framework/stage/Display.h"
#include "framework/stage/Stage.h"
#include "platform/Assets.h"
#include "platform/LifeCycle.h"
#include "puzzle/session/GameState.h"
#include "support/ReturningPlayer.h"

#include <QQuickWindow>
#include <gtest/gtest.h>

#include <deque>

namespace journeys {
namespace {

struct Session {
    const char* Edition;  ///< A file of remote values, or none.
    int Seed;
};

/// Does whatever a careless player might. RANDOM_PLAY_ACTIONS and RANDOM_PLAY_SEED lengthen and vary it.
class RandomPlay : public testing::TestWithParam<Session> {
protected:
    struct Move {
        int Weight;
        const char* Name;
        void (RandomPlay::*Make)();
    };

    void SetUp() override
    {
        if (const std::string edition = GetParam().Edition; !edition.empty())
            game.Options.RemoteConfigJson = platform::assets::ReadText("config/" + edition + ".json");
        game.SetService("adverts/banner_unit_id", "banner");
        support::SeedReturningPlayer(game, {{"Map Progress", {{"Easy", 6}}}});
        game.Start();
    }

    void Act()
    {
        static constexpr Move Moves[] = {
            {110, "tap a control", &RandomPlay::TapControl},
            {8, "tap anywhere", &RandomPlay::TapAnywhere},
            {16, "drag", &RandomPlay::Drag},
            {10, "back", &RandomPlay::Back},
            {30, "wait", &RandomPlay::Wait},
            {18, "solve", &RandomPlay::Solve},
            {3, "leave", &RandomPlay::LeaveAndReturn},
            {2, "jump the date", &RandomPlay::JumpDate},
            {2, "switch network", &RandomPlay::SwitchNetwork},
            {1, "restart", &RandomPlay::Restart},
        };
        int draw = random.Range(0, 200);
        const auto* move = std::ranges::find_if(Moves, [&draw](const Move& next) { return (draw -= next.Weight) < 0; });
        Note(move->Name);
        (this->*move->Make)();
    }

    void CheckProgress()
    {
        if (!game.Get<data::ICommonSaveData>().Inited())
            return;
        const int progress = game.Get<data::IProgressSaveData>().TotalMapProgress();
        // A chapter's win overwrites Easy's progress, and deleted data starts from nothing.
        if (GetParam().Edition != std::string("chapters") && progress > 0) {
            EXPECT_GE(progress, lastProgress);
        }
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
        lastMoves.push_back(std::move(move));
        if (lastMoves.size() > 30)
            lastMoves.pop_front();
    }

    QPointF Anywhere()
    {
        const auto canvas = game.Get<framework::Stage>().GetDisplay().CanvasSize().toSize();
        const int x = random.Range(0, canvas.width());
        return QPointF(x, random.Range(0, canvas.height()));
    }

    void TapControl()
    {
        game.WaitUntil([this] { return !game.Controls().empty(); }, "a way on", 40);
        auto controls = game.Controls();
        // The cells would crowd out everything else.
        const auto isCell = [](const QQuickItem* item) { return item->property("cell").isValid(); };
        if (random.Range(0, 3) > 0 && !std::ranges::all_of(controls, isCell))
            std::erase_if(controls, isCell);
        auto* control = controls[random.Range(0, static_cast<int>(controls.size()))];
        Note(control->property("text").toString().toStdString());
        game.TapAt(game.CentreOf(*control));
        game.Time.Frames(random.Range(0, 30));
    }

    void Solve()
    {
        for (int marks = random.Range(1, 30); marks > 0; --marks) {
            const auto controls = game.Controls();
            const auto next = std::ranges::find_if(controls, [](const QQuickItem* item) {
                const auto* cell = item->property("cell").value<puzzle::Cell*>();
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
        game.Get<framework::Stage>().Window().showMinimized();
        Wait();
        game.Get<framework::Stage>().Window().showNormal();
    }

    void Back()
    {
        game.Back();
        game.Get<framework::Stage>().Window().showNormal();
    }

    void TapAnywhere() { game.TapAt(Anywhere()); }
    void Wait() { game.Step(random.Range(0.1F, 3.0F)); }
    void JumpDate() { game.Time.JumpDate(random.Range(-6, 60) * 3600.0); }
    void SwitchNetwork() { game.Device.Online = random.Range(0, 3) > 0; }
    void Restart() { game.Restart(); }

    platform::Random random{
        static_cast<std::uint64_t>(GetParam().Seed + qEnvironmentVariableIntValue("RANDOM_PLAY_SEED"))};
    int lastProgress = 0;
};

TEST_P(RandomPlay, NeverBreaksTheGame)
{
    const int actions = std::max(300, qEnvironmentVariableIntValue("RANDOM_PLAY_ACTIONS"));
    for (int action = 0; action < actions; ++action) {
        EXPECT_NO_THROW(Act());
        CheckProgress();
        ASSERT_FALSE(HasFailure() || !game.Log.Texts(platform::LogType::Exception).empty())
            << "at action " << action << ", after " << testing::PrintToString(lastMoves);
        std::erase_if(game.Log.Messages, [](const auto& message) { return message.Type == platform::LogType::Info; });
    }
}

INSTANTIATE_TEST_SUITE_P(, RandomPlay, testing::Values(Session{"", 1}, Session{"adverts", 2}, Session{"chapters", 3}),
                         [](const auto& run) {
                             return std::string("Seed") + std::to_string(run.param.Seed) + run.param.Edition;
                         });

}
}
