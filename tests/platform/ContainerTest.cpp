/*
 * Checks how the container builds, starts and destroys services, and how scenes use it to own
 * theirs. The small types below write to a shared diary as they start and end, so a test can
 * compare the whole order of events at once. The diary is declared before the container in each
 * test that uses it, because destructors still write to it.
 */
#include "platform/Container.h"
#include "platform/ClassWide.h"
#include "platform/Scenes.h"
#include "support/LogRecorder.h"
#include "support/VirtualTime.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

using Diary = std::vector<std::string>;

struct IPart {
    virtual ~IPart() = default;
};

struct Engine;

// Engine takes the wheels in its constructor while each wheel refers back to Engine. Lazy puts off
// that lookup until Driver is used, which breaks the circle.
struct Wheel : IInitializable, IPart {
    Wheel(std::string name, Diary& diary, Lazy<Engine> engine) : Name(std::move(name)), Notes(diary), Driver(engine) {}
    ~Wheel() override { Notes.push_back("~" + Name); }
    void Initialize() override { Notes.push_back("start " + Name); }

    std::string Name;
    Diary& Notes;
    Lazy<Engine> Driver;
};

struct Engine : IDisposable {
    Engine(Diary& diary, std::vector<IPart*> parts) : Notes(diary), Parts(std::move(parts)) {}
    ~Engine() override { Notes.emplace_back("~engine"); }
    void Dispose() override { Notes.emplace_back("dispose"); }

    Diary& Notes;
    std::vector<IPart*> Parts;
};

// Each needs the other in its constructor with no Lazy between them, so neither can be built
// first.
struct Hen;
struct Egg {
    explicit Egg(Hen&) {}
};
struct Hen {
    explicit Hen(const Egg&) {}
};

TEST(Container, WiresStartsAndTearsDownInOrder)
{
    Diary diary;
    // The value set to 4 while the container lives must be back at -1 after the container is gone.
    ClassWide<int> level{-1};
    {
        Container container;
        container.BindInstance(diary);
        container.Bind<Engine>().Eager();
        container.Bind<Wheel>(std::string("left")).As<IPart>();
        container.Bind<Wheel>(std::string("right")).As<IPart>();
        container.Start();
        level = 4;

        auto& wheel = container.Resolve<Wheel>();
        // With two bindings of one type, Resolve gives the later one, while a vector of parts
        // receives both in binding order.
        EXPECT_EQ(wheel.Name, "right");
        EXPECT_THAT(wheel.Driver->Parts, ElementsAre(testing::Ne(&wheel), &container.Resolve<IPart>()));
    }
    // Engine is finished last, since it needs both wheels, and so it is destroyed first. Dispose
    // runs before any destructor.
    EXPECT_THAT(diary, ElementsAre("start left", "start right", "dispose", "~engine", "~right", "~left"));
    EXPECT_EQ(*level, -1);
}

TEST(Container, NamesWhatIsMissingOrCircular)
{
    Container container;
    container.Bind<Hen>();
    const auto resolve = [&] { container.Resolve<Hen>(); };
    EXPECT_THAT(resolve, ThrowsMessage<std::logic_error>(AllOf(HasSubstr("Egg, which"), HasSubstr("Hen needs"))));
    // The same container is used again after the failed lookup, so now only the circle is left to
    // report.
    container.Bind<Egg>();
    EXPECT_THAT(resolve, ThrowsMessage<std::logic_error>(HasSubstr("Egg -> ")));
}

TEST(Scenes, ASceneTakesItsServicesWithItAndAFailedLoadStillCallsBack)
{
    support::VirtualTime time;
    const support::LogRecorder log;
    Diary diary;
    Container container;
    container.BindInstance(diary);
    container.Bind<Scenes>();
    auto& scenes = container.Resolve<Scenes>();
    for (const std::string name : {"menu", "calendar"})
        scenes.Register(name, [name](Container& scene) { scene.Bind<Wheel>(name); });

    // Loads wait for the next frame, which then handles all three in order. The unknown name still
    // calls back but leaves calendar active, so no "~calendar" appears.
    for (const auto* name : {"menu", "calendar", "nowhere"})
        scenes.Load(name, [&] { diary.emplace_back("done"); });
    EXPECT_TRUE(diary.empty());
    time.Frame();

    EXPECT_THAT(diary, ElementsAre("start menu", "done", "~menu", "start calendar", "done", "done"));
    EXPECT_EQ(scenes.ActiveScene(), "calendar");
    EXPECT_TRUE(log.Contains("There is no scene"));
}

}
}
