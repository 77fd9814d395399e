#pragma once

#include "framework/stage/ListModel.h"
#include "modes/cases/CasesArt.h"
#include "modes/cases/CasesFadeGroup.h"

#include <QPoint>

namespace data {
class ICasesSaveData;
}

namespace modes {

/// A folder on the chapter map.
struct CasesChapterView {
    Q_GADGET
    Q_PROPERTY(int chapterId MEMBER Id)
    Q_PROPERTY(QString titleTerm MEMBER TitleTerm)
    Q_PROPERTY(QPoint centre MEMBER Centre)
    Q_PROPERTY(int depth MEMBER Level)
    Q_PROPERTY(int type MEMBER Type)
    Q_PROPERTY(QString progress MEMBER Progress)
    Q_PROPERTY(bool recentlyPlayed MEMBER RecentlyPlayed)
    Q_PROPERTY(modes::CluePicture picture MEMBER Picture)

public:
    bool operator==(const CasesChapterView&) const = default;

    int Id = 0;
    QString TitleTerm;
    QPoint Centre;  ///< From the middle of the map's top edge.
    int Level = 0;
    int Type = 0;  ///< A `CasesChapterType`.
    QString Progress;
    bool RecentlyPlayed = false;
    CluePicture Picture;
};

/// Joins the centres of two folders: a rope to an open chapter, dots to a locked one.
struct CasesChapterLink {
    Q_GADGET
    Q_PROPERTY(QPoint upper MEMBER Upper)
    Q_PROPERTY(QPoint lower MEMBER Lower)
    Q_PROPERTY(bool open MEMBER Open)

public:
    bool operator==(const CasesChapterLink&) const = default;

    QPoint Upper;
    QPoint Lower;
    bool Open = false;
};

/// The chapter graph, laid out as folders from the root downwards.
class CasesChaptersMenu : public framework::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the case screen")
    Q_PROPERTY(modes::CasesFadeGroup* page READ Page CONSTANT)
    Q_PROPERTY(modes::CasesFadeGroup* warning READ Warning CONSTANT)
    Q_PROPERTY(QAbstractItemModel* chapters READ Chapters CONSTANT)
    Q_PROPERTY(QAbstractItemModel* links READ Links CONSTANT)
    Q_PROPERTY(QString titleTerm MEMBER _titleTerm NOTIFY changed)
    Q_PROPERTY(int height READ Height NOTIFY changed)
    Q_PROPERTY(bool allChaptersCompleted READ AreAllChaptersCompleted NOTIFY changed)

public:
    enum CasesChapterType { Locked, Unlocked, UnlockedContinue = 3, Progress, Completed };
    Q_ENUM(CasesChapterType)

    CasesChaptersMenu(data::ICasesSaveData& cases, CasesParams& params) : _cases(cases), _params(params) {}

    void Init(int seasonId);
    void Show(double duration, double delay);
    /// Says for a moment that a chapter is locked.
    void ShowWarning();

    /// The chapter's depth on the map, from 0.
    int LevelOf(int chapterId) const;
    CasesChapterType GetChapterState(int chapterId) const;

    CasesFadeGroup* Page() { return &_page; }
    CasesFadeGroup* Warning() { return &_warning; }
    framework::ListModel<CasesChapterView>* Chapters() { return &_chapters; }
    framework::ListModel<CasesChapterLink>* Links() { return &_links; }
    int Height() const;
    bool AreAllChaptersCompleted() const;

Q_SIGNALS:
    /// The map should scroll until this much of it, from its top, is in view or above.
    void revealRequested(int extent);

private:
    struct Node {
        const CasesChapterData* Data;
        int Level;
        std::vector<const CasesChapterData*> Children = {};
    };

    std::vector<Node> WalkGraph() const;
    CasesChapterView ViewOf(const Node& node) const;
    std::vector<CasesChapterLink> LinksOf(const std::vector<Node>& nodes) const;
    int GetLastPassedLevelIndex(const CasesChapterData& chapter) const;
    const CasesChapterView& Folder(int chapterId) const;
    void ScrollToLastStartedLevel();

    data::ICasesSaveData& _cases;
    CasesParams& _params;
    int _seasonId = 0;
    QString _titleTerm;
    framework::ListModel<CasesChapterView> _chapters;
    framework::ListModel<CasesChapterLink> _links;
    CasesFadeGroup _page;
    CasesFadeGroup _warning{platform::DefaultEase};
    platform::Scope _scope;
};

}
