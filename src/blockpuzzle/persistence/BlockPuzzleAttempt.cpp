/*
 * Holds the run's board, roster, score and time, and mirrors them in the preferences as one
 * record. The constructor restores that record, `Store` collects fresh states through
 * `StoreRequested` before it saves, and `Reset` saves an empty run. Play time is the sum booked so
 * far plus the stretch since the last booking, which counts only while tracking is on and the
 * program is not minimized.
 */
#include "blockpuzzle/persistence/BlockPuzzleAttempt.h"

#include "blockpuzzle/game/ShapePattern.h"
#include "platform/Clock.h"
#include "platform/LifeCycle.h"

#include <cmath>

namespace blockpuzzle {

using namespace platform;

namespace {

struct BoardText {
    void Describe(auto& field)
    {
        field("width", Width);
        field("height", Height);
        field("state", State);
    }

    int Width = 0;
    int Height = 0;
    std::string State = {};
};

struct ScoreText {
    void Describe(auto& field) { field("value", Value); }

    std::uint64_t Value = 0;
};

}

static void ReadJson(const json::Value& value, BoardState& board)
{
    BoardText text;
    json::Assign(value, text);
    // Checked before decoding, because `FromCompressedState` gets the text alone and not the size
    // that came with it.
    if (text.Width != BoardState::Size || text.Height != BoardState::Size)
        throw json::Error("The board has the wrong size.");
    board = BoardState::FromCompressedState(text.State);
}

static void WriteJson(json::Writer& writer, const BoardState& board)
{
    json::WriteTo(writer, BoardText{BoardState::Size, BoardState::Size, board.CompressedState()});
}

struct BlockPuzzleAttempt::Record {
    void Describe(auto& field)
    {
        field("time", Time);
        field("board", Board);
        field("roster", Roster);
        field("score", Score);
    }
    bool HasUsablePieces() const
    {
        // A slot without a piece passes; a piece without cells does not.
        const auto isUsable = [](const auto& cells) { return !cells || ShapePattern{*cells}.IsUsable(); };
        return !Roster || std::ranges::all_of(Roster->Shapes, isUsable);
    }

    double Time = 0;
    std::optional<BoardState> Board = {};
    std::optional<RosterState> Roster = {};
    ScoreText Score = {};
};

BlockPuzzleAttempt::BlockPuzzleAttempt(PreferenceStore& store, const Clock& clock, LifeCycle& lifeCycle)
    : _persistenceHandler(store, PlayerPrefsKey, "BlockPuzzleAttempt"), _clock(clock)
{
    // One bad piece rejects the whole record, board and score included, and the run starts blank.
    if (const auto stored = _persistenceHandler.Load(); stored.HasUsablePieces()) {
        _time = stored.Time;
        _boardState = stored.Board;
        _rosterState = stored.Roster;
        Score.Set(stored.Score.Value);
    } else {
        Log::Error("BlockPuzzleAttempt: persistent data is unreadable. A piece is empty or too large.");
    }
    _scope.Listen(lifeCycle.PauseChanged, [this](bool minimized) {
        // Booked under the old flag: the time before minimizing counts, and the time spent
        // minimized does not.
        BookTime();
        _isMinimized = minimized;
    });
}

void BlockPuzzleAttempt::StartTimeTracking()
{
    BookTime();
    _isTrackingTime = true;
}

void BlockPuzzleAttempt::StopTimeTracking()
{
    BookTime();
    _isTrackingTime = false;
}

int BlockPuzzleAttempt::Time() const
{
    // 12.1 seconds give 13. The clamp comes before the cast, since casting a double beyond the
    // range of int is undefined.
    return static_cast<int>(std::clamp<double>(std::ceil(Seconds()), 0, std::numeric_limits<int>::max()));
}

void BlockPuzzleAttempt::Store()
{
    StoreRequested.Raise();
    Save();
}

void BlockPuzzleAttempt::Reset()
{
    // Has to precede `_time = 0`, because it books the open stretch into that field. The clock
    // then stands still until `StartTimeTracking`.
    StopTimeTracking();
    _boardState.reset();
    _rosterState.reset();
    _time = 0;
    Score.Set(0);
    Save();
}

void BlockPuzzleAttempt::Save()
{
    // `Seconds()` and not `_time`, so that the stretch not yet booked is stored as well.
    _persistenceHandler.Save({Seconds(), _boardState, _rosterState, {Score.Value()}});
}

double BlockPuzzleAttempt::Seconds() const
{
    return _isTrackingTime && !_isMinimized ? _time + (_clock.Elapsed() - _bookedAt) : _time;
}

void BlockPuzzleAttempt::BookTime()
{
    // `Seconds()` still needs the old `_bookedAt`. With 10 seconds booked at 100 and the clock at
    // 130, this gives 40 booked at 130; the other way round the 30 would be lost.
    _time = Seconds();
    _bookedAt = _clock.Elapsed();
}

}
