/*
 * Tests the helpers that the framework's panels and saves build on: text and rectangle functions,
 * stored preferences, typed storage, the curve layout and a few widgets. Preferences and storage
 * share the game's key-value store, so a value written through one object is checked by reading
 * the same key through another or as raw text.
 */
#include "framework/FrameworkFixture.h"
#include "framework/prefs/PrefsValue.h"
#include "framework/prefs/Storage.h"
#include "framework/utils/Extensions.h"
#include "framework/widgets/UICurveLayoutGroup.h"
#include "platform/Localization.h"

namespace framework {

// Declared outside the unnamed namespace below, because the stored type name is the qualified one,
// framework::Bird.
struct Animal {
    std::optional<int> Legs;
    void Describe(auto& field) { field("Legs", Legs); }
};

// Adds no field of its own, so only the stored type name tells it from an Animal.
struct Bird : Animal {};

namespace {

using Utilities = FrameworkFixture;

TEST_F(Utilities, TextsAndRectangles)
{
    // The limit includes the three dots, leaving 5 - 3 = 2 letters. A limit of 2 has no room for
    // the dots and throws.
    EXPECT_EQ(Truncate("abcdefgh", 5), "ab...");
    EXPECT_EQ(Truncate("abc", 3), "abc");
    EXPECT_THROW(Truncate("abc", 2), std::invalid_argument);
    EXPECT_EQ(ReplaceOnce("@@@ of @@@", Placeholder, "1"), "1 of @@@");
    EXPECT_EQ(Intersection({0, 0, 100, 100}, {50, 20, 100, 100}), QRect(50, 20, 50, 80));
    // Rectangles that do not meet give a negative width: the smaller right edge 10 minus the
    // larger left edge 30 is -20.
    EXPECT_EQ(Intersection({0, 0, 10, 10}, {30, 0, 10, 10}).width(), -20);
    EXPECT_EQ(Modified({10, 10, 20, 20}, 5), QRect(5, 5, 30, 30));
}

TEST_F(Utilities, APreferenceValueWritesOnlyChanges)
{
    auto& store = game.Prefs();
    PrefsInt count(store, "count", 5);
    std::vector<int> changes;
    const auto listener = count.OnValueChanged.Subscribe([&](int value) { changes.push_back(value); });
    // Setting the value it already has, here the default, neither notifies nor creates the key.
    count.SetValue(5);
    EXPECT_FALSE(store.HasKey("count"));
    count.SetValue(2);
    EXPECT_THAT(changes, testing::ElementsAre(2));
    // The key now holds the integer 2, which reads as false and does not fall back on the default
    // of true.
    EXPECT_FALSE(PrefsBool(store, "count", true).Value());

    PrefsDouble(store, "single").SetValue(0.1);
    PrefsSDouble(store, "double").SetValue(0.1);
    // PrefsDouble keeps single precision only, so 0.1 comes back slightly changed, while
    // PrefsSDouble returns it exactly.
    EXPECT_EQ(PrefsDouble(store, "single").Value(), double{0.1F});
    EXPECT_EQ(PrefsSDouble(store, "double").Value(), 0.1);

    const PrefsDate first(store, "date", game.Time.Now());
    EXPECT_EQ(PrefsDate(store, "date").Value().ToIso(), first.Value().ToIso());
}

TEST_F(Utilities, StoredTextChoosesOnlyAmongAllowedTypes)
{
    auto& storage = game.Get<Storage>();
    std::vector<Polymorphic<Animal, Bird>> pets{{Animal{}}, {Bird{{2}}}};
    storage.Save(pets, "pets");
    // The first type of the list is stored without a type name and an empty optional is left out,
    // so a plain Animal becomes an empty object.
    EXPECT_EQ(platform::json::Parse(game.Prefs().GetString("pets")).dump(),
              R"([{},{"$type":"framework::Bird","Legs":2}])");
    pets.clear();
    ASSERT_TRUE(storage.Load(pets, "pets"));
    EXPECT_EQ(std::get<Bird>(pets.at(1).Value).Legs, 2);

    // Names a real class that is not in the list of allowed types. The load must fail, log the key
    // and leave the two pets as they were.
    game.Prefs().SetString("pets", R"([{"$type": "framework::Storage"}])");
    EXPECT_FALSE(storage.Load(pets, "pets"));
    EXPECT_EQ(pets.size(), 2);
    EXPECT_TRUE(game.Log.Contains("by key 'pets'"));
}

TEST_F(Utilities, ACurveLayoutSpansAllButItsLastStep)
{
    UICurveLayoutGroup group;
    group.setSize({100, 200});
    // Declared after the group so that they are destroyed before it. A parent deletes the children
    // it still has, which would be fatal for objects on the stack.
    const QQuickItem first(&group), last(&group);
    group.UpdateLayout();
    EXPECT_EQ(first.position(), QPointF(0, 200));
    // The curve rises from the bottom left, and its last child stops 2 percent short of the far
    // corner: 98 of 100 across, and 4 of 200 from the top.
    EXPECT_EQ(last.position().toPoint(), QPoint(98, 4));
}

TEST_F(Utilities, WidgetsFadeAndTranslate)
{
    auto& stage = game.Get<Stage>();
    const auto gallery = stage.Show("Framework/Gallery", Layer::Screen);
    const auto fade = stage.Show("Framework/ScreenFade", Layer::Fade, {{"startAction", 2}});
    const auto widget = stage.Show("Framework/ButtonWidget", Layer::Prompt);
    QMetaObject::invokeMethod(widget.Item(), "showWidget", Q_ARG(QVariant, 1), Q_ARG(QVariant, false));
    game.Step(0.25);
    // The widget was shown with its second argument false and is opaque already, while the fade is
    // only about a quarter done after a quarter of a second.
    EXPECT_EQ(widget.Item()->opacity(), 1);
    EXPECT_NEAR(fade.Item()->opacity(), 0.25, 0.1);

    game.Get<platform::Localization>().SetLanguage("Russian");
    const auto label = stage.Create("Framework/CustomLocalize", {{"term", "common/yes"}});
    EXPECT_EQ(label.Item()->property("text"), "Да");
    // The current language is still Russian, but it is not in this label's list, so the text falls
    // back to English.
    label.Item()->setProperty("langs", QStringList{"French"});
    EXPECT_EQ(label.Item()->property("text"), "Yes");
}

}
}
