/*
 * Lays a season's chapters out as a map of folders joined by links. Init walks the chapter graph
 * from the first chapter, sorts the result by depth and side, and turns it into rows of two list
 * models. The other queries about the map read those rows, so they reflect the last Init. States
 * and progress come from the save data, while places and pictures come from the season's content.
 */
#include "modes/cases/CasesChaptersMenu.h"

#include "data/saves/ICasesSaveData.h"
#include "modes/cases/CasesParams.h"

#include <algorithm>

namespace modes {

namespace {

constexpr int CenterChapterPositionX = 12;
constexpr int LeftChapterPositionX = -240;
constexpr int RightChapterPositionX = 264;
constexpr int FirstChapterPositionY = 254;
constexpr int StepChapterY = 626;
constexpr int HeightChapter = 472;
/// From a folder's centre to the lower edge of what is shown with it.
constexpr int RoomBelowChapter = HeightChapter + 100;
constexpr std::size_t MostChapters = 1000;

int ColumnOf(int side)
{
    if (side == CasesChapterData::Centre)
        return CenterChapterPositionX;
    // Any side other than Centre and Left lands in the right column.
    return side == CasesChapterData::Left ? LeftChapterPositionX : RightChapterPositionX;
}

/// An only child is always linked; a fork links one child on each side.
std::vector<const CasesChapterData*> LinkedOf(const std::vector<const CasesChapterData*>& children)
{
    if (children.size() < 2)
        return children;
    std::vector<const CasesChapterData*> linked;
    // Left is linked before right, and a centre child of a fork gets no link. With children at
    // Centre, Right and Right, only the first Right one is linked.
    for (const int side : {CasesChapterData::Left, CasesChapterData::Right}) {
        if (const auto child = std::ranges::find(children, side, &CasesChapterData::chapter_side);
            child != children.end())
            linked.push_back(*child);
    }
    return linked;
}

}

void CasesChaptersMenu::Init(int seasonId)
{
    _seasonId = seasonId;
    _titleTerm = QString("cases/seasons/%1").arg(seasonId);
    // Must come before the folders are built: their titles and pictures are named after the
    // current season of the params.
    _params.SetCurrentSeason(seasonId);

    auto nodes = WalkGraph();
    // Depth comes first, so the last row is the lowest, which Height relies on. Within a depth the
    // order is centre, left, right, and equal sides keep the order of the walk.
    std::ranges::stable_sort(nodes, {},
                             [](const Node& node) { return std::pair(node.Level, node.Data->chapter_side); });
    std::vector<CasesChapterView> folders;
    folders.reserve(nodes.size());
    for (const auto& node : nodes)
        folders.push_back(ViewOf(node));
    _chapters.Assign(std::move(folders));
    // Links find their ends among the folder rows, so those must be assigned first.
    _links.Assign(LinksOf(nodes));
    Q_EMIT changed();
}

/// Breadth first, so that a chapter with several parents lies below the highest of them.
std::vector<CasesChaptersMenu::Node> CasesChaptersMenu::WalkGraph() const
{
    const auto* root = _params.GetFirstChapter(_seasonId);
    if (!root)
        throw std::runtime_error(fmt::format("Season with id {} doesn't have first chapter", _seasonId));

    // The list is both the queue and the result. It grows during the walk, so the loop goes by
    // index rather than by iterator.
    std::vector<Node> nodes{{root, 0}};
    for (std::size_t parent = 0; parent < nodes.size(); ++parent) {
        // Exactly 1000 chapters still pass, as the loop ends first; a 1001st makes it throw.
        if (parent == MostChapters)
            throw std::runtime_error("Too many chapters or probably tasks loop");
        for (const auto* child : _params.GetChildrenChapter(_seasonId, nodes[parent].Data->chapter_id)) {
            // If A and B both lead to C, C is added once, at the depth found first, yet becomes a
            // child of both and can be linked from each.
            if (std::ranges::count(nodes, child, &Node::Data) == 0)
                nodes.push_back({child, nodes[parent].Level + 1});
            // The reference is taken after the push above, which may move the nodes in memory.
            if (auto& children = nodes[parent].Children; std::ranges::count(children, child) == 0)
                children.push_back(child);
        }
    }
    return nodes;
}

CasesChapterView CasesChaptersMenu::ViewOf(const Node& node) const
{
    const auto& chapter = *node.Data;
    const int id = chapter.chapter_id;
    const auto state = GetChapterState(id);
    const int solved = _cases.GetAmountCompletedLevelsInChapter(_seasonId, id);
    // A folder at depth 2 is centred at y 254 + 2 * 626 = 1506. A locked chapter is never marked
    // as recently played, whatever the save data says.
    return {.Id = id,
            .TitleTerm = ChapterTitleTerm(_params, id),
            .Centre = {ColumnOf(chapter.chapter_side), FirstChapterPositionY + node.Level * StepChapterY},
            .Level = node.Level,
            .Type = state,
            .Progress = QString("%1/%2").arg(solved).arg(chapter.task_sequence.size()),
            .RecentlyPlayed = state != Locked && _cases.GetRecentlyPlayedChapterId(_seasonId) == id,
            .Picture = GetClueSprite(_params, id, GetLastPassedLevelIndex(chapter))};
}

std::vector<CasesChapterLink> CasesChaptersMenu::LinksOf(const std::vector<Node>& nodes) const
{
    std::vector<CasesChapterLink> links;
    for (const auto& node : nodes) {
        // Whether a link is open depends on the lower chapter alone.
        for (const auto* child : LinkedOf(node.Children))
            links.push_back(
                {Folder(node.Data->chapter_id).Centre, Folder(child->chapter_id).Centre, child->is_unlocked});
    }
    return links;
}

CasesChaptersMenu::CasesChapterType CasesChaptersMenu::GetChapterState(int chapterId) const
{
    // A chapter without a stored record counts as locked.
    const auto* stored = _cases.GetChapter(_seasonId, chapterId);
    if (!stored || !stored->IsUnlocked)
        return Locked;
    // With 5 stored levels, 3 solved give Progress and 5 give Completed. Asking for more than 0
    // keeps a chapter without levels from counting as completed.
    if (const int solved = _cases.GetAmountCompletedLevelsInChapter(_seasonId, chapterId); solved > 0)
        return solved == std::ssize(stored->Levels) ? Completed : Progress;
    // Nothing is solved here, so only the first level is checked for a game left unfinished.
    return !stored->Levels.empty() && stored->Levels.front().ProgressData ? UnlockedContinue : Unlocked;
}

int CasesChaptersMenu::GetLastPassedLevelIndex(const CasesChapterData& chapter) const
{
    // Searches from the end, so with positions 0, 1 and 3 solved it returns 3. Position 0 needs no
    // check, being the answer for an untouched chapter too.
    for (int index = static_cast<int>(chapter.task_sequence.size()) - 1; index > 0; --index) {
        if (_cases.IsCompletedLevel(_seasonId, chapter.task_sequence[index]))
            return index;
    }
    return 0;
}

const CasesChapterView& CasesChaptersMenu::Folder(int chapterId) const
{
    const auto folder = std::ranges::find(_chapters.Rows(), chapterId, &CasesChapterView::Id);
    if (folder == _chapters.Rows().end())
        throw std::out_of_range(fmt::format("Chapter with id {} is not on the map", chapterId));
    // Refers into the model's rows, so do not keep it across another Init.
    return *folder;
}

int CasesChaptersMenu::LevelOf(int chapterId) const
{
    return Folder(chapterId).Level;
}

int CasesChaptersMenu::Height() const
{
    // A map with a single folder is 254 + 572 = 826 high.
    return _chapters.Rows().empty() ? 0 : _chapters.Rows().back().Centre.y() + RoomBelowChapter;
}

bool CasesChaptersMenu::AreAllChaptersCompleted() const
{
    const auto& folders = _chapters.Rows();
    // An empty map does not count as completed.
    return !folders.empty() && std::ranges::count(folders, Completed, &CasesChapterView::Type) == std::ssize(folders);
}

void CasesChaptersMenu::Show(double duration, double delay)
{
    _page.Show(duration, delay);
    _scope.Post([this] { ScrollToLastStartedLevel(); });
}

void CasesChaptersMenu::ScrollToLastStartedLevel()
{
    // When no chapter is found, or it is not on the map, no scrolling is requested.
    const auto* chapter = _params.GetChapterByLevelId(_seasonId, _cases.GetLastStartedLevel(_seasonId));
    for (const auto& folder : _chapters.Rows()) {
        if (chapter && folder.Id == chapter->chapter_id)
            Q_EMIT revealRequested(folder.Centre.y() + RoomBelowChapter);
    }
}

void CasesChaptersMenu::ShowWarning()
{
    // A warning already on screen is not restarted. Otherwise it fades in over 0.5 seconds, stays
    // for 1.5 and fades out over 0.5.
    if (!_warning.IsShown())
        _warning.Show(0.5, 0, [this] { _warning.Hide(0.5, 1.5); });
}

}
