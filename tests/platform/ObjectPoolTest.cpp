/*
 * Checks that an object pool keeps returned objects up to its limit and logs its message for each
 * one it lets go.
 */
#include "platform/ObjectPool.h"
#include "support/LogRecorder.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

TEST(ObjectPool, ReusesWhatComesBackAndLogsEachObjectThatAFullPoolLetsGo)
{
    const support::LogRecorder log;
    int made = 0;
    ObjectPool<int> pool([&] { return std::make_unique<int>(++made); }, 2, "Destroy cell");
    ObjectPool<int> quiet([&] { return std::make_unique<int>(++made); }, 0);

    std::vector<std::unique_ptr<int>> out;
    for (int i = 0; i < 4; ++i)
        out.push_back(pool.Take());
    for (auto& object : out)
        pool.Return(std::move(object));
    // pool has made 1 to 4, kept 1 and 2 and let 3 and 4 go. This makes the fifth object and drops
    // it without a message.
    quiet.Return(quiet.Take());

    EXPECT_EQ(pool.IdleCount(), 2u);
    EXPECT_THAT(log.Texts(LogType::Error), testing::ElementsAre("Destroy cell", "Destroy cell"));
    EXPECT_EQ(*pool.Take(), 2);
    EXPECT_EQ(made, 5);
}

}
}
