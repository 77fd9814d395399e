/*
 * Checks how macro commands combine the results of their children, and how the start-up loader
 * runs its steps. Children and steps write to a shared trace or list as they run, so one
 * comparison shows both what ran and in which order. Virtual time lets the loader tests count the
 * frames between steps.
 */
#include "framework/commands/ActionCommand.h"
#include "framework/commands/MacroCommand.h"
#include "framework/commands/WaitersController.h"
#include "support/LogRecorder.h"
#include "support/VirtualTime.h"

#include <gmock/gmock.h>

namespace framework {
namespace {

// A sequence stops at its first failure. A parallel macro runs all children regardless and reports
// F at each failure, so -+- gives F twice and no S. A child that never ends withholds the final
// report.
TEST(MacroCommands, ReportAsTheirChildrenDo)
{
    using enum MacroCommandType;
    // Children succeed (+), fail (-) or never end (?). The trace has each that ran, and each report as S or F.
    const std::tuple<MacroCommandType, std::string, std::string> cases[] = {
        {Sequence, "", "S"}, {Sequence, "+++", "+++S"}, {Sequence, "+-+", "+-F"},   {Sequence, "+?+", "+?"},
        {Parallel, "", "S"}, {Parallel, "++", "++S"},   {Parallel, "-+-", "-F+-F"}, {Parallel, "?+", "?+"},
    };
    for (const auto& [type, children, expected] : cases) {
        std::string trace;
        const auto macro = MacroCommand::Create(type);
        for (const char outcome : children) {
            macro->Add(std::make_unique<ActionCommand>([&trace, outcome](const auto& complete) {
                trace += outcome;
                if (outcome != '?')
                    complete(outcome == '+');
            }));
        }
        // Subscribed before Execute, since these children complete inside that call and an earlier
        // report would be missed.
        const auto listener =
            macro->Completed.Subscribe([&](ICommand&, bool success) { trace += success ? 'S' : 'F'; });
        macro->Execute();
        EXPECT_EQ(trace, expected);
    }
}

class Step final : public AbstractWaiter {
public:
    Step(int order, std::vector<int>& ran) : _order(order), _ran(ran) {}
    int Order() const override { return _order; }

private:
    void Execute() override
    {
        _ran.push_back(_order);
        if (_order == 10)
            throw std::runtime_error("Jammed");
        // Reports twice, failure first. The test expects the start to carry on after a failed step
        // and to run each later step just once.
        Complete(false);
        Complete(true);
    }

    int _order;
    // Belongs to the test, which declares it before the steps so that it outlives them.
    std::vector<int>& _ran;
};

TEST(StartUpSteps, RunInOrderAFrameApartAndSurviveAnException)
{
    support::VirtualTime time;
    const support::LogRecorder log;
    std::vector<int> ran;
    Step last(15, ran), first(-1000, ran), faulty(10, ran);
    // Handed over out of order on purpose: Order decides the sequence, -1000, 10, 15.
    WaitersController controller({&last, &first, &faulty});

    controller.GetWaitersLoader().Execute();
    // The first step runs inside Execute itself, and each later one takes another frame. The
    // loader counts as complete only one frame after the last step.
    EXPECT_THAT(ran, testing::ElementsAre(-1000));
    time.Frames(2);
    EXPECT_THAT(ran, testing::ElementsAre(-1000, 10, 15));
    EXPECT_FALSE(controller.GetWaitersLoader().IsCompleted());
    time.Frame();
    EXPECT_TRUE(controller.GetWaitersLoader().IsCompleted());
    EXPECT_TRUE(log.Contains("Jammed"));
}

TEST(StartUpSteps, OneThatCompletedBeforeItsTurnDoesNotHoldUpTheStart)
{
    struct EarlyStep final : AbstractWaiter {
        // Completes while being constructed, before any controller exists. Its Execute does
        // nothing, so a loader that waited for a new report would wait for ever.
        EarlyStep() { Complete(true); }
        int Order() const override { return 0; }
        void Execute() override {}
    };
    support::VirtualTime time;
    EarlyStep step;
    WaitersController controller({&step});
    time.Frames(2);

    controller.GetWaitersLoader().Execute();
    time.Frame();
    EXPECT_TRUE(controller.GetWaitersLoader().IsCompleted());
}

}
}
