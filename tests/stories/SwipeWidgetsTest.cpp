/*
 * Checks where the two swipe widgets come to rest, without a scene. Virtual time stands in for the
 * animations: it is stepped after a swipe so that the final index and the drawn position can be
 * compared.
 */
#include "modes/widgets/HorizontalCarouselController.h"
#include "modes/widgets/SwipeMenu.h"
#include "support/VirtualTime.h"

#include <QVariant>
#include <gtest/gtest.h>

namespace modes {
namespace {

// Travel to the left is negative and leads to the next element. The limit lies between 456 and
// 457, and even 5000 turns by just one.
TEST(Carousel, TurnsOnlyForMoreThanHalfASwipeAndNeverPastItsEnds)
{
    support::VirtualTime time;
    const struct {
        int Count;
        int From;
        double Travel;
        int To;
    } cases[] = {{3, 1, -456, 1}, {3, 1, -457, 2}, {3, 1, 457, 0}, {3, 0, -5000, 1},
                 {3, 0, 900, 0},  {3, 2, -900, 2}, {1, 0, -900, 0}};
    for (const auto& swipe : cases) {
        SCOPED_TRACE(&swipe - cases);
        HorizontalCarouselController carousel;
        carousel.Init(swipe.Count, swipe.From);
        carousel.Detector()->Press({});
        carousel.Detector()->Move({swipe.Travel, 0});
        carousel.Detector()->Release();
        time.Step(1);
        EXPECT_EQ(carousel.SelectedElementIndex(), swipe.To);
        EXPECT_EQ(carousel.property("position").toDouble() + carousel.property("pull").toDouble(), swipe.To);
    }
}

// Here positive travel leads onward and 1.2 may cross two pages. The limit shrinks with fewer
// pages: between 0.14 and 0.16 for three, between 0.07 and 0.08 for two.
TEST(Pager, DocksInTheDirectionOfASwipeOrBackWhereItWas)
{
    support::VirtualTime time;
    const struct {
        int Pages;
        int From;
        double Travel;
        int To;
    } cases[] = {{3, 0, 0.14, 0}, {3, 0, 0.16, 1}, {3, 0, 1.2, 2}, {3, 2, -0.2, 1},
                 {3, 1, -0.2, 0}, {2, 0, 0.08, 1}, {2, 1, 0.5, 1}, {2, 1, -0.07, 1}};
    for (const auto& swipe : cases) {
        SCOPED_TRACE(&swipe - cases);
        SwipeMenu pager;
        pager.Init(swipe.Pages);
        pager.ShowPage(swipe.From);
        // Lets the page change finish, as the swipe must start from a docked pager.
        time.Step(1);
        pager.BeginSwipe();
        pager.Swipe(swipe.Travel);
        pager.EndSwipe();
        // Still docking, so this is ignored.
        pager.ShowPage(swipe.To == 0 ? 1 : 0);
        time.Step(1);
        EXPECT_EQ(pager.SelectedIndex(), swipe.To);
        // Position runs from 0 to 1 over all pages, so the middle of three is 0.5.
        EXPECT_DOUBLE_EQ(pager.Position() * (swipe.Pages - 1), swipe.To);
    }
}

}
}
