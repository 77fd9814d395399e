/*
 * Gives QML the chapter section of the main menu as a view model and two value types for its
 * cards. Each story card carries its chapter cards as QVariants, and the list model holds the
 * story cards. The model and the swipe menu stay the same objects throughout, while the remaining
 * properties share one changed signal.
 */
#pragma once

#include "blockpuzzle/chapters/BlockPuzzleSwipeMenu.h"
#include "framework/stage/ListModel.h"
#include "platform/Container.h"

namespace contracts {
class IMainMediator;
}

namespace data {
class ICommonSaveData;
class ILevelMapWrapper;
}

namespace blockpuzzle {

class BlockPuzzleGameHandler;
class BlockPuzzleParams;
class ChapterProgress;

/// A chapter's card.
struct BlockPuzzleChapter {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString titleTerm MEMBER TitleTerm)
    Q_PROPERTY(QString picture MEMBER Picture)
    Q_PROPERTY(QString status MEMBER Status)
    Q_PROPERTY(int keys MEMBER Keys)
    Q_PROPERTY(int price MEMBER Price)
    Q_PROPERTY(bool collectsKeys MEMBER CollectsKeys)

public:
    // QVariant compares chapters through this operator, so the equality of BlockPuzzleStorie,
    // which holds them as QVariants, rests on it.
    bool operator==(const BlockPuzzleChapter&) const = default;

    // Depends on the position alone, so the first chapters of different stories share a title.
    QString TitleTerm;
    QString Picture;
    QString Status;  ///< "unpaid", "waiting", "open" or "completed".
    // The player's whole balance if CollectsKeys is set, otherwise 0.
    int Keys = 0;
    // Taken from the save record, not from the catalogue.
    int Price = 0;
    bool CollectsKeys = false;  ///< It is the next to be bought.
};

/// A story's card.
struct BlockPuzzleStorie {
    Q_GADGET
    Q_PROPERTY(QString titleTerm MEMBER TitleTerm)
    Q_PROPERTY(QVariantList chapters MEMBER Chapters)

public:
    bool operator==(const BlockPuzzleStorie&) const = default;

    QString TitleTerm;
    QVariantList Chapters;
};

/// The main menu's row of stories and its way into the mini-game, which replace the ordinary buttons.
class BlockPuzzleSelectionMenu : public framework::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the main menu")
    Q_PROPERTY(bool enabled READ IsEnabled NOTIFY changed)
    Q_PROPERTY(QAbstractItemModel* stories READ Stories CONSTANT)
    Q_PROPERTY(blockpuzzle::BlockPuzzleSwipeMenu* swipeMenu READ SwipeMenu CONSTANT)
    Q_PROPERTY(bool playOffered MEMBER _playOffered NOTIFY changed)
    Q_PROPERTY(QString playTerm READ PlayTerm NOTIFY changed)
    Q_PROPERTY(Hint hint MEMBER _hint NOTIFY changed)
    Q_PROPERTY(int flyingKeys MEMBER _flyingKeys NOTIFY changed)

public:
    /// What the hand points at. A chapter's hint has its number.
    enum Hint { NoHint, FirstChapter, SecondChapter, ThirdChapter, PlayButton };
    Q_ENUM(Hint)

    static inline platform::Event<> UnblockScreen;

    BlockPuzzleSelectionMenu(const BlockPuzzleParams& params, ChapterProgress& progress, data::ICommonSaveData& common,
                             const data::ILevelMapWrapper& map, BlockPuzzleGameHandler& game,
                             platform::Lazy<contracts::IMainMediator> mediator,
                             std::unique_ptr<BlockPuzzleSwipeMenu> swipeMenu);

    // Load the catalogue first: while chapters are off this returns early and does not subscribe
    // to key or level events.
    void Init(int keysGained);
    /// Returns whether a hint was due.
    bool TryShowTutorial();
    // The values of enabled and playTerm are worked out from other objects, so this menu does not
    // notice when they change. The signal makes bindings read them again.
    void UpdateState() { Q_EMIT changed(); }
    /// Returns whether keys were spent.
    bool UpdateStories();

    /// Starts the next level of the open chapter.
    Q_INVOKABLE void OnPlayTessaly();
    Q_INVOKABLE void OnPlayBlockPuzzle();

    bool IsEnabled() const;
    QString PlayTerm() const;
    // Rows are replaced inside the one model, which is why the property can be CONSTANT.
    QAbstractItemModel* Stories() { return &_stories; }
    BlockPuzzleSwipeMenu* SwipeMenu() const { return _swipeMenu.get(); }

private:
    void UpdateStoriesStates();
    BlockPuzzleStorie DescribeStory(int index) const;
    Hint DueHint() const;

    // The objects held by reference here must outlive the menu.
    const BlockPuzzleParams& _params;
    ChapterProgress& _progress;
    data::ICommonSaveData& _common;
    const data::ILevelMapWrapper& _map;
    BlockPuzzleGameHandler& _game;
    platform::Lazy<contracts::IMainMediator> _mediator;
    std::unique_ptr<BlockPuzzleSwipeMenu> _swipeMenu;
    framework::ListModel<BlockPuzzleStorie> _stories;
    bool _playOffered = false;
    Hint _hint = NoHint;
    // Set by Init and put back to 0 by the next UpdateStories.
    int _flyingKeys = 0;
    // Declared last and so destroyed first, before the members that its handlers use.
    platform::Scope _scope;
};

}
