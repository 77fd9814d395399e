#pragma once

#include "framework/stage/ListModel.h"
#include "modes/cases/CasesArt.h"
#include "modes/cases/CasesFadeGroup.h"

#include <QPoint>

namespace data {
class ICasesSaveData;
class ILevelsSaveData;
}

namespace modes {

/// A level on the clue board.
struct CasesClueView {
    Q_GADGET
    Q_PROPERTY(int type MEMBER Type)
    Q_PROPERTY(QString number MEMBER Number)
    Q_PROPERTY(QPoint pin MEMBER Pin)
    Q_PROPERTY(QPoint nextPin MEMBER NextPin)
    Q_PROPERTY(bool inProgress MEMBER InProgress)
    Q_PROPERTY(modes::CluePicture picture MEMBER Picture)

public:
    bool operator==(const CasesClueView&) const = default;

    int Type = 0;  ///< A `CasesClueType`.
    QString Number;
    QPoint Pin;      ///< From the middle of the board's top edge.
    QPoint NextPin;  ///< The last clue's is its own.
    bool InProgress = false;
    CluePicture Picture;
};

/// The levels of one chapter, pinned in a zig-zag down a board.
class CasesCluesMenu : public framework::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the case screen")
    Q_PROPERTY(modes::CasesFadeGroup* page READ Page CONSTANT)
    Q_PROPERTY(bool headerInteractive MEMBER _isHeaderInteractive NOTIFY changed)
    Q_PROPERTY(QAbstractItemModel* clues READ Clues CONSTANT)
    Q_PROPERTY(QString titleTerm MEMBER _titleTerm NOTIFY changed)
    Q_PROPERTY(QString progress READ Progress NOTIFY changed)
    Q_PROPERTY(bool completed READ IsOpenedLastClue NOTIFY changed)
    Q_PROPERTY(int height READ Height NOTIFY changed)
    /// -1 while a solved board waits for a tap.
    Q_PROPERTY(int selected READ Selected NOTIFY changed)
    /// The clue that carries the marker, or -1.
    Q_PROPERTY(int marked READ Marked NOTIFY changed)

public:
    enum CasesClueType { None, Unavailable, Available, Passed };
    Q_ENUM(CasesClueType)

    /// Seconds from the board's filling until a newly won clue has opened.
    static constexpr double OpeningEnd = 3.5;

    CasesCluesMenu(data::ICasesSaveData& cases, const data::ILevelsSaveData& levels, const CasesParams& params)
        : _cases(cases), _levels(levels), _params(params)
    {}

    /// Fills the board and selects its next level. `newClueLevelId`, unless empty, opens before the player's eyes.
    void UpdateData(const CasesChapterData& chapter, const std::string& newClueLevelId);
    /// Ignores a clue that is still closed.
    void SelectClue(int index);
    bool IsHeaderInteractive() const { return _isHeaderInteractive; }
    void SetHeaderInteractive(bool interactive) { Set(_isHeaderInteractive, interactive); }

    int NextLevelIndex() const { return _nextLevelIndex; }
    const std::string& Level() const { return _levelIds.at(_nextLevelIndex); }
    bool IsOpenedLastClue() const { return _amountOpenedClues == std::ssize(_levelIds); }

    CasesFadeGroup* Page() { return &_page; }
    framework::ListModel<CasesClueView>* Clues() { return &_clues; }
    QString Progress() const { return QString("%1/%2").arg(_amountOpenedClues).arg(_levelIds.size()); }
    int Height() const;
    int Selected() const { return _hasSelection ? _nextLevelIndex : -1; }
    int Marked() const { return IsOpenedLastClue() ? -1 : _amountOpenedClues; }

Q_SIGNALS:
    void clueOpening(int index);
    /// 0 is the top of the board and 1 its bottom.
    void scrollRequested(double position);

private:
    void UpdateClues(const CasesChapterData& chapter);
    void AutoSelectClue();
    CasesClueType GetClueType(const std::string& levelId, CasesClueType previous) const;

    data::ICasesSaveData& _cases;
    const data::ILevelsSaveData& _levels;
    const CasesParams& _params;
    std::vector<std::string> _levelIds;
    QString _titleTerm;
    int _amountOpenedClues = 0;
    int _nextLevelIndex = 0;
    bool _hasSelection = false;
    bool _isHeaderInteractive = false;
    framework::ListModel<CasesClueView> _clues;
    CasesFadeGroup _page;
    platform::Scope _scope;
};

}
