/*
 * Gives one arbitrary text to the game's own parsers and then uses whatever they let in. A text
 * that is refused with an expected exception ends that step quietly. One that is accepted must
 * survive being written and read again, and must keep the promises checked through `Require`, or
 * `Broken` is thrown. The data layer and the block puzzle store are static, so they live on from
 * one input to the next, and each call first overwrites the keys it is about to read.
 */
#include "fuzz/Readers.h"

#include "blockpuzzle/game/ShapePattern.h"
#include "blockpuzzle/persistence/BlockPuzzleAttempt.h"
#include "blockpuzzle/persistence/BlockPuzzleUserData.h"
#include "contracts/IDetectiveStoriesParams.h"
#include "data/DataLayer.h"
#include "economy/rewards/LevelUpRewardPack.h"
#include "economy/shop/ShopParams.h"
#include "platform/LifeCycle.h"
#include "platform/clients/LocalFirebaseClient.h"
#include "services/analytics/acquisition/MetaValueDecrypter.h"
#include "services/analytics/acquisition/ValueRequest.h"
#include "services/backend/BackendRemoteConfigResolver.h"
#include "services/consent/GdprController.h"
#include "services/geo/GeoRequest.h"

#include <cmath>

namespace fuzz {

using namespace data;
namespace json = platform::json;

namespace {

void Require(bool holds, const char* what)
{
    if (!holds)
        throw Broken(what);
}

/// What the reader writes of a record it accepted, it reads back the same.
template <class T>
void ReadAndWriteBack(const std::string& text)
{
    // The two written texts are compared rather than the records, so `T` needs no equality of its
    // own. The input itself is not compared, since spacing or unknown fields may rightly differ
    // from what is written.
    T record;
    try {
        record = json::Read<T>(text);
    } catch (const std::exception&) {
        // Refusing the text is a fair answer. Once it is accepted, though, a failure to read what
        // was written from it is an error.
        return;
    }
    const auto written = json::Write(record);
    T again;
    try {
        again = json::Read<T>(written);
    } catch (const std::exception& error) {
        throw Broken(std::string("a written record cannot be read: ") + error.what());
    }
    Require(json::Write(again) == written, "a written record reads back the same");
}

// Only asks that reading ends in a value or in a standard exception. Nothing is written back, so
// the value is dropped.
template <class T>
void ReadForPlatform(const std::string& text)
{
    try {
        std::ignore = json::ReadForPlatform<T>(text);
    } catch (const std::exception&) {
    }
}

// Time stands still, so that the same text gives the same run whenever it is replayed.
struct FixedClock final : platform::Clock {
    double Elapsed() const override { return 0; }
    platform::DateTime UtcNow() const override { return {2025, 3, 10, 12, 0, 0, platform::DateTimeKind::Utc}; }
};

/// Uses a stored run as the mini-game does: the board takes and clears pieces, and the roster offers them.
void PlayOn(const blockpuzzle::BlockPuzzleAttempt& attempt)
{
    // A run without a stored board goes on with a default one, so that its pieces are still tried.
    auto board = attempt.GetBoardState().value_or(blockpuzzle::BoardState());
    std::ignore = board.GetOccupiedCoords();
    const auto& roster = attempt.GetRosterState();
    // Without a roster the loop runs over an empty list. An empty slot within a roster is skipped.
    for (const auto& cells : roster ? roster->Shapes : decltype(roster->Shapes){}) {
        if (!cells)
            continue;
        const blockpuzzle::ShapePattern pattern{*cells};
        Require(pattern.IsUsable(), "a stored piece that was let in can be made");
        const auto shape = pattern.Normalized();
        // Normalized cells count from 0, so a pattern with a `MaxSize` of 3 may only use 0 to 2 on
        // either axis.
        for (const auto& cell : shape)
            Require(cell.X >= 0 && cell.X < pattern.MaxSize && cell.Y >= 0 && cell.Y < pattern.MaxSize,
                    "a piece fits its frame");
        if (board.HasVacantPlaceFor(shape)) {
            // Takes the first offset where the piece fits and stops there, since the next piece
            // must meet the board this one has changed. A piece with the cells (0, 0) and (1, 0)
            // at the offset (2, 3) occupies (2, 3) and (3, 3).
            for (int index = 0; index < blockpuzzle::BoardState::CellCount; ++index) {
                const auto offset = blockpuzzle::BoardState::CoordAt(index);
                if (board.CanPlace(shape, offset)) {
                    blockpuzzle::Coords placed;
                    for (const auto& cell : shape)
                        placed.insert({cell.X + offset.X, cell.Y + offset.Y});
                    board.OccupyCoords(placed);
                    std::ignore = board.LinesCompletedBy(placed, true);
                    break;
                }
            }
        }
    }
}

}

// Checks the document twice: first the model alone, then the whole data layer started on the same
// text. The second part is reached only by a text that the model can read and write back.
void ReadSaveDocument(std::string_view text)
{
    SaveDataModel document;
    try {
        document.Overlay(text);
    } catch (const std::exception&) {
        return;  // set aside as unreadable, which the data layer's own tests show
    }
    const auto written = document.ToText();
    SaveDataModel again;
    try {
        again.Overlay(written);
    } catch (const std::exception& error) {
        throw Broken(std::string("a written document cannot be read: ") + error.what());
    }
    Require(again.ToText() == written, "a written document reads back the same");

    // The whole data layer, as a start of the game finds the document.
    static DataLayer layer;
    // The static initialiser makes this first start happen once per process, before any text is
    // stored. The start below is the one that meets the document, on every call.
    static const bool started = (layer.Start(), true);
    std::ignore = started;
    layer.Store().SetString("save_data", std::string(text));
    layer.Store().Flush();
    layer.Start();
    // Texts that the model refuses have returned above and never reach this store, so the key
    // cannot be left over from an earlier input.
    Require(!layer.Store().HasKey("save_data_unreadable"), "a readable document is not set aside");
    auto& progress = layer.Progress();
    // The results do not matter here. Each query walks through the loaded data and must cope with
    // whatever the document held.
    std::ignore = progress.TotalMapProgress();
    for (const auto difficulty : MainDifficulties) {
        std::ignore = progress.GetIndexNewLevelInDifficulty(difficulty);
        std::ignore = layer.Levels().GetLastPassedLevel(difficulty);
        std::ignore = layer.Levels().GetCountCompletedLevels(difficulty);
        std::ignore = layer.Levels().IsAllLevelsWasCompleted(difficulty);
    }
    for (const auto mode : {GameMode::Casual, GameMode::DailyChallenge, GameMode::DetectiveStory, GameMode::Cases})
        std::ignore = progress.GetProgressData(mode);
    auto& common = layer.Common();
    std::ignore = common.SelectedLevelId();
    std::ignore = common.GetDailyChallengesData();
    std::ignore = common.IsEnabledByCompletedLevels(5);
    std::ignore = layer.CaseRecords().GetAmountCompletedLevelsInSeason(1);
    std::ignore = layer.CaseRecords().GetRecentlyPlayedChapterId(1);
    std::ignore = layer.CaseRecords().GetLastStartedLevel(1);
    // Changes the loaded data before saving, so that the text read back below comes from a game
    // that was played on.
    common.GetShopSaveData().AddCoins(1);
    common.IncrementAdsViewed();
    common.Save();

    SaveDataModel stored;
    try {
        stored.Overlay(layer.Store().GetString("save_data"));
    } catch (const std::exception& error) {
        throw Broken(std::string("the game cannot read what it wrote: ") + error.what());
    }
}

void ReadBlockPuzzleRecords(std::string_view text)
{
    const std::string stored(text);
    try {
        // `std::invalid_argument` is the one refusal allowed here. Another exception leaves this
        // function and counts as a failure.
        std::ignore = blockpuzzle::BoardState::FromCompressedState(stored);
    } catch (const std::invalid_argument&) {
    }

    static platform::PreferenceStore store(":memory:");
    static const FixedClock clock;
    // Declared before the attempts that are given it, so it is destroyed after them.
    platform::LifeCycle lifeCycle;
    // The same text goes under both keys, so one input exercises both records and nothing stays
    // from the call before.
    store.SetString(blockpuzzle::BlockPuzzleAttempt::PlayerPrefsKey, stored);
    store.SetString(blockpuzzle::BlockPuzzleUserData::PlayerPrefsKey, stored);
    {
        blockpuzzle::BlockPuzzleAttempt attempt(store, clock, lifeCycle);
        PlayOn(attempt);
        std::ignore = attempt.Time();
        attempt.Store();
        // Built from the store after `Store()`, so it shows what was really kept. Both attempts
        // are gone before the user records are tried.
        blockpuzzle::BlockPuzzleAttempt again(store, clock, lifeCycle);
        Require(again.GetBoardState() == attempt.GetBoardState(), "a stored board reads back the same");
        Require(again.GetRosterState() == attempt.GetRosterState(), "a stored roster reads back the same");
    }
    blockpuzzle::BlockPuzzleUserData records(store);
    records.GrantKeys(1);
    std::ignore = records.TryUseKeys(2);
    records.IncrementFinishedAttempts();
    std::ignore = records.TryUpdateBestScore(10);
    // `records` is never told to store itself, so this holds only if each change above has already
    // reached the store.
    const blockpuzzle::BlockPuzzleUserData again(store);
    Require(again.Keys() == records.Keys() && again.BestScore() == records.BestScore(),
            "stored records read back the same");
}

void ReadRemoteValues(std::string_view text)
{
    const std::string whole(text);
    auto values = platform::LocalFirebaseClient::ParseValues(whole).value_or(platform::LocalFirebaseClient::Values{});
    // The whole text is tried as a value too, so a text that is no set of values still reaches
    // every reader below.
    values.emplace("", whole);
    for (const auto& [key, value] : values) {
        ReadForPlatform<bool>(value);
        ReadForPlatform<int>(value);
        ReadForPlatform<float>(value);
        ReadForPlatform<std::string>(value);
        ReadAndWriteBack<platform::OrderedMap<std::string, int>>(value);
        ReadAndWriteBack<std::vector<std::string>>(value);
        ReadAndWriteBack<std::vector<economy::LevelUpRewardPack>>(value);
        ReadAndWriteBack<std::vector<economy::BlockPuzzleLevelUpRewardPack>>(value);
        ReadAndWriteBack<economy::ShopStoreData>(value);
        ReadAndWriteBack<economy::ShopCasesData>(value);
        ReadAndWriteBack<std::vector<contracts::DetectiveStoriesReward>>(value);
        ReadAndWriteBack<std::vector<blockpuzzle::ShapePattern>>(value);
    }
}

void ReadHttpAnswers(std::string_view text)
{
    // The status is always 200, so the parsers are judged by how they take the body and not by how
    // they treat a failed request.
    const platform::HttpResponse answer{.Status = 200, .Body = std::string(text)};
    if (const auto place = services::GeoRequest<services::GeoData>::Parse(answer))
        Require(place->IsInited, "a read place is marked as read");
    std::ignore = services::GeoRequest<services::GdprData>::Parse(answer);
    // Only a JSON error is an accepted refusal of the country. The calls around it have no
    // handler, so they must report a bad body through their result.
    try {
        std::ignore = services::BackendRemoteConfigResolver::ReadCountry(answer);
    } catch (const json::Error&) {
    }
    std::ignore = platform::LocalFirebaseClient::ParseValues(answer.Body);
    static const std::string key = "0123456789abcdef";
    // An answer may give no value, but one that it gives must not be infinite or NaN.
    if (const auto value = services::ValueRequest::ReadAnswer(answer.Body, key))
        Require(std::isfinite(*value), "a monetisation value is a number");
    std::ignore = services::DecryptMetaValue(answer.Body, key);
}

}
