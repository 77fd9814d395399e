/*
 * Builds the story cards from the save record and the catalogue, chooses the hint to show, and
 * starts either a chapter level or the mini-game. A gained key or a completed level leads to
 * UpdateStories, which has ChapterProgress spend keys first and rebuilds the cards afterwards, so
 * they show the result. The save record is the shared state: it holds the chapters' progress and
 * the flags of hints already used, which the two play methods set.
 */
#include "blockpuzzle/chapters/BlockPuzzleSelectionMenu.h"

#include "blockpuzzle/BlockPuzzleGameHandler.h"
#include "blockpuzzle/chapters/BlockPuzzleParams.h"
#include "blockpuzzle/chapters/ChapterProgress.h"
#include "blockpuzzle/persistence/BlockPuzzleUserData.h"
#include "contracts/IGameState.h"
#include "contracts/IMainMediator.h"
#include "data/levels/ILevelMapWrapper.h"
#include "data/saves/ICommonSaveData.h"
#include "platform/Assets.h"

namespace blockpuzzle {

using namespace contracts;

namespace {

QString StatusName(BlockPuzzleChapterState state)
{
    // The state serves as an index, so the names must keep the order of the enum: 2 gives "open",
    // and a value outside the list gives "waiting".
    return QStringList{"unpaid", "waiting", "open", "completed"}.value(static_cast<int>(state), "waiting");
}

/// The name comes from remote values, so it only selects among the packaged pictures.
QString PictureOf(const data::BlockPuzzleStorieData* story, std::size_t chapter)
{
    static const auto packaged = platform::assets::List("art/chapters");
    // A null story or a chapter beyond the catalogue's list leaves the name empty, which matches
    // no packaged file and ends as "logo".
    const auto name = story && chapter < story->chapters.size() ? "chapters/" + story->chapters[chapter].image : "";
    return std::ranges::count(packaged, "art/" + name + ".svg") > 0 ? QString::fromStdString(name) : "logo";
}

}

BlockPuzzleSelectionMenu::BlockPuzzleSelectionMenu(const BlockPuzzleParams& params, ChapterProgress& progress,
                                                   data::ICommonSaveData& common, const data::ILevelMapWrapper& map,
                                                   BlockPuzzleGameHandler& game, platform::Lazy<IMainMediator> mediator,
                                                   std::unique_ptr<BlockPuzzleSwipeMenu> swipeMenu)
    : _params(params),
      _progress(progress),
      _common(common),
      _map(map),
      _game(game),
      _mediator(mediator),
      _swipeMenu(std::move(swipeMenu))
{}

bool BlockPuzzleSelectionMenu::IsEnabled() const
{
    return _params.Enabled();
}

QString BlockPuzzleSelectionMenu::PlayTerm() const
{
    return _game.IsExistsSavedGame() ? "main_menu/continue" : "rovov_iridu_puzzle/play_block_puzzle";
}

void BlockPuzzleSelectionMenu::Init(int keysGained)
{
    // Nothing is listened to while chapters are off, so later key events leave the menu alone.
    if (!IsEnabled())
        return;
    // Keys that have just bought a chapter have nowhere to fly.
    const bool spent = UpdateStories();
    // Comes after UpdateStories, which resets the count to 0. No more keys fly than the player
    // holds: 5 gained with 3 held gives 3.
    Set(_flyingKeys, spent ? 0 : std::min(keysGained, _progress.Keys()));
    // The page count must be known by now, as SetPosition clamps to it. With the initial count of
    // 1, page 2 would end up as page 0.
    _swipeMenu->SetPosition(_common.GetBlockPuzzleSaveData().GetAvailableStoryIndex());
    _scope.Listen(BlockPuzzleUserData::OnKeyAdded, [this] { UpdateStories(); });
    _scope.Listen(IGameState::BlockPuzzleLevelCompleted, [this] { UpdateStories(); });
}

bool BlockPuzzleSelectionMenu::UpdateStories()
{
    // Keys fly once, and not again to whichever chapter collects next.
    Set(_flyingKeys, 0);
    const bool spent = _progress.UpdateStories();
    UpdateStoriesStates();
    return spent;
}

void BlockPuzzleSelectionMenu::UpdateStoriesStates()
{
    std::vector<BlockPuzzleStorie> cards;
    cards.reserve(_progress.ShownStoryCount());
    // The reserve story is in Map but gets no card until ShownStoryCount includes it.
    for (int index = 0; index < _progress.ShownStoryCount(); ++index)
        cards.push_back(DescribeStory(index));
    _swipeMenu->Init(_progress.ShownStoryCount());
    _stories.Assign(std::move(cards));
    Set(_playOffered, _common.GetBlockPuzzleSaveData().IsCompletedFirstChapter());
}

BlockPuzzleStorie BlockPuzzleSelectionMenu::DescribeStory(int index) const
{
    const auto& record = _common.GetBlockPuzzleSaveData();
    const auto& stored = record.Map[index];
    // The record may name a story the catalogue lacks. The card then has the untitled term and the
    // "logo" picture, while states and prices still come from the record.
    const auto* story = _params.GetStoryDataByNumber(stored.Number);

    BlockPuzzleStorie card{QString::fromStdString(story ? story->title : "rovov_iridu_puzzle/stories/untitled"), {}};
    for (int position = 0; position < std::ssize(stored.Chapters); ++position) {
        const auto& chapter = stored.Chapters[position];
        // At most one chapter on the row matches this pair, and it alone shows the player's keys;
        // the others show 0.
        const bool collects = record.GetNearChapterWithKeys() == std::pair(index, position);
        const BlockPuzzleChapter view{QString("rovov_iridu_puzzle/chapters/title_%1").arg(position + 1),
                                      PictureOf(story, position),
                                      StatusName(chapter.Status),
                                      collects ? _progress.Keys() : 0,
                                      chapter.KeysNeed,
                                      collects};
        card.Chapters.append(QVariant::fromValue(view));
    }
    return card;
}

bool BlockPuzzleSelectionMenu::TryShowTutorial()
{
    // While chapters are off this also clears a hint set earlier.
    Set(_hint, IsEnabled() ? DueHint() : NoHint);
    if (_hint == SecondChapter || _hint == ThirdChapter)
        UnblockScreen.Raise();
    // The hand stays on the first story, and so must the row.
    if (_hint != NoHint && _hint != PlayButton)
        _swipeMenu->SetPosition(0);
    return _hint != NoHint;
}

// Returns the first hint that is due, with the chapters ahead of the play button. Asking does not
// use a hint up, because the flags change only when the player starts something.
BlockPuzzleSelectionMenu::Hint BlockPuzzleSelectionMenu::DueHint() const
{
    const auto& record = _common.GetBlockPuzzleSaveData();
    // This hint blocks the rest of the menu, so there must be something to tap.
    if (!record.TutorialFirstChapterShowed && record.GetDataForPlayLevel())
        return FirstChapter;
    if (record.CanShowTutorialSecondChapter())
        return SecondChapter;
    if (record.CanShowTutorialThirdChapter())
        return ThirdChapter;
    return record.IsCompletedFirstChapter() && !record.TutorialButtonPlayShowed ? PlayButton : NoHint;
}

void BlockPuzzleSelectionMenu::OnPlayTessaly()
{
    auto& record = _common.GetBlockPuzzleSaveData();
    const auto next = record.GetDataForPlayLevel();
    // With no level to play, neither the flags nor the selected level are touched.
    if (!next)
        return;
    record.TutorialFirstChapterShowed = true;
    // Only the first story teaches these chapters, and a flag once set stays set. Starting chapter
    // 3 of story 1 sets the first and third flags and leaves the second as it was.
    record.TutorialSecondChapterShowed |= next->StoryNumber == 1 && next->ChapterNumber == 2;
    record.TutorialThirdChapterShowed |= next->StoryNumber == 1 && next->ChapterNumber == 3;
    _common.Save();

    const int position = _params.GetLevelIndexForPlay(next->StoryNumber, next->ChapterNumber, next->LevelsCompleted);
    // The position counts levels along the catalogue. The map turns it into a level, and that
    // level's Id into the index that the save and the override both take.
    const int index =
        _map.GetLevelIndex(Difficulty::BlockPuzzle, _map.GetLevelAt(Difficulty::BlockPuzzle, position).Id);
    _common.SetSelectedDifficulty(Difficulty::BlockPuzzle);
    _common.SetSelectedLevelIndex(index);
    IGameState::level_override = index;
    _common.SetGameCustomMode(GameCustomMode::ROVOV_IRIDU);
    // StartLevel is not told which level to play, so the difficulty, index and mode have to be in
    // place before it.
    _mediator->StartLevel("main");
}

void BlockPuzzleSelectionMenu::OnPlayBlockPuzzle()
{
    // Saves only on the first press, when the flag that ends the PlayButton hint really changes.
    if (!std::exchange(_common.GetBlockPuzzleSaveData().TutorialButtonPlayShowed, true))
        _common.Save();
    _mediator->CloseMainMenu();
    _game.StartGame(_game.IsExistsSavedGame() ? AdPlacementName::BlockPuzzleContinueGameMainScreen
                                              : AdPlacementName::BlockPuzzleNewGameMainScreen);
}

}
