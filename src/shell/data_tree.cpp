// The data tree: the world, its federation cups and listed countries, under
// each country its divisions with their clubs, then its cups, shields and
// play-offs; a club's players are added when the club is first expanded, or
// for every club of a branch at once when the whole branch is expanded.
// Records are linked by value, and a record whose link matches no shown
// parent has no node.
#include "shell/frm_main.h"

#include "data/file_access.h"
#include "data/shared_values.h"
#include "data/tables.h"
#include "platform/code_page.h"
#include "shell/node_key.h"
#include "shell/selected_node.h"

#include <algorithm>
#include <vector>

namespace shell {
namespace {

// The placeholder of a club node that still holds it; null for any other
// node.
platform::TreeNode* Placeholder(const platform::TreeNode* club)
{
    if (KeyPrefix(club->Key()) != QLatin1String("clu"))
        return nullptr;
    platform::TreeNode* first = club->FirstChild();
    return first && KeyPrefix(first->Key()) == QLatin1String("dum") ? first : nullptr;
}

// The 1-based positions of a table's first count records grouped by their
// link (0 to groups - 1), each group in table order; a record whose link is
// outside that range is in no group. One pass over the table instead of one
// per parent.
template <typename Table, typename Link>
std::vector<std::vector<int32_t>> Grouped(const Table& table, int32_t count, size_t groups, Link link)
{
    std::vector<std::vector<int32_t>> result(groups);
    for (int32_t k = 1; k <= count; ++k) {
        const int64_t group = link(table[size_t(k)]);
        if (group >= 0 && uint64_t(group) < groups)
            result[size_t(group)].push_back(k);
    }
    return result;
}

// By CountryId, which is a byte.
template <typename Table>
std::vector<std::vector<int32_t>> ByCountry(const Table& table, int32_t count)
{
    return Grouped(table, count, 256, [](const auto& record) { return int64_t(record.CountryId); });
}

}  // namespace

platform::TreeNode* frmMain::AddNode(const QString& parentKey, const QString& key, const QString& text)
{
    // A second node with a key already present is refused: that happens only
    // when two listed countries share an Id, and the records then stay under
    // the first of them.
    platform::TreeNode* node = TreeView1->Add(parentKey, key, text);
    if (node)
        NewNode = node;
    return node;
}

void frmMain::BuildTree()
{
    using namespace data;
    const QString world = QStringLiteral("World");
    TreeView1->Reserve(1 + FedCupCount + CountryCount + DivisionCount + 2 * ClubCount + CupCount + ShieldCount +
                       PlayoffCount);
    AddNode(QString(), world, QStringLiteral("The World"));
    NewNode->SetExpanded(true);

    const int32_t fedCupCount = FedCupCount;
    for (CurrentRecord = 1; CurrentRecord <= fedCupCount; ++CurrentRecord)
        AddNode(world, NodeKey("fed", CurrentRecord), platform::FromAnsi(FedCups[size_t(CurrentRecord)].Name.Text));

    bool stepTaken = false;
    const int32_t countryCount = CountryCount, divisionCount = DivisionCount, clubCount = ClubCount;
    const auto divisionsOf = ByCountry(Divisions, divisionCount);
    const auto clubsOf = Grouped(Clubs, clubCount, size_t(std::max(divisionCount, 0)),
                                 [](const Club& club) { return int64_t(club.DivisionIndex); });
    const auto cupsOf = ByCountry(Cups, CupCount);
    const auto shieldsOf = ByCountry(Shields, ShieldCount);
    const auto playoffsOf = ByCountry(Playoffs, PlayoffCount);
    for (CurrentRecord = 1; CurrentRecord <= countryCount; ++CurrentRecord) {
        const Country& country = Countries[size_t(CurrentRecord)];
        if (country.Listed == 0)
            continue;
        const QString countryKey = NodeKey("cou", CurrentRecord);
        AddNode(world, countryKey, platform::FromAnsi(country.Name.Text));
        for (const int32_t d : divisionsOf[country.Id]) {
            const QString divisionKey = NodeKey("div", d);
            // Refused under a second country of the same Id: its clubs are
            // already under the first.
            if (!AddNode(countryKey, divisionKey, platform::FromAnsi(Divisions[size_t(d)].Name.Text)))
                continue;
            for (const int32_t c : clubsOf[size_t(d - 1)]) {
                const QString clubKey = NodeKey("clu", c);
                AddNode(divisionKey, clubKey, platform::FromAnsi(Clubs[size_t(c)].Name.Text));
                AddNode(clubKey, NodeKey("dum", c), QStringLiteral("dummy node"));
            }
        }
        // The game's own data ends its country table with Id 55; the splash
        // bar then grows once more, with the first listed country.
        if (!stepTaken && Countries[size_t(CountryCount)].Id == 55) {
            ProgressStep(LoadProgressStep);
            stepTaken = true;
        }
        auto addCompetitions = [&](const auto& table, const std::vector<int32_t>& listed, const char* prefix) {
            for (const int32_t k : listed)
                AddNode(countryKey, NodeKey(prefix, k), platform::FromAnsi(table[size_t(k)].Name.Text));
        };
        addCompetitions(Cups, cupsOf[country.Id], "cup");
        addCompetitions(Shields, shieldsOf[country.Id], "shi");
        addCompetitions(Playoffs, playoffsOf[country.Id], "off");
    }
    SelectedNode = NewNode;
    GroupPlayersByClub();
}

void frmMain::GroupPlayersByClub()
{
    using namespace data;
    // A counting sort by club: one pass counts, one places, file order kept.
    // A player whose club is outside the table is in no club.
    const int32_t clubCount = std::max(ClubCount, 0), playerCount = PlayerCount;
    ClubPlayerStarts.assign(size_t(clubCount) + 1, 0);
    for (int32_t p = 1; p <= playerCount; ++p) {
        const int32_t club = Players[size_t(p)].ClubIndex;
        if (club >= 0 && club < clubCount)
            ++ClubPlayerStarts[size_t(club) + 1];
    }
    for (size_t c = 1; c < ClubPlayerStarts.size(); ++c)
        ClubPlayerStarts[c] += ClubPlayerStarts[c - 1];
    ClubPlayers.assign(size_t(ClubPlayerStarts.back()), 0);
    std::vector<int32_t> next(ClubPlayerStarts.begin(), ClubPlayerStarts.end() - 1);
    for (int32_t p = 1; p <= playerCount; ++p) {
        const int32_t club = Players[size_t(p)].ClubIndex;
        if (club >= 0 && club < clubCount)
            ClubPlayers[size_t(next[size_t(club)]++)] = p;
    }
}

platform::TreeNode* frmMain::AddPlayerNode(const QString& clubKey, int32_t p)
{
    const data::Player& player = data::Players[size_t(p)];
    QString text = platform::FromAnsi(player.Surname.Text);
    if (player.Initial.substr(0, 1) != "@")
        text = platform::FromAnsi(player.Initial.substr(0, 1)) + u'.' + text;
    return AddNode(clubKey, NodeKey("pla", p), text);
}

void frmMain::TreeView1_Expand(platform::TreeNode* Node)
{
    using namespace data;
    platform::TreeNode* placeholder = Placeholder(Node);
    if (!placeholder)
        return;
    const int32_t c = KeyPosition(Node->Key());
    if (c >= 1 && size_t(c) < ClubPlayerStarts.size()) {
        for (int32_t at = ClubPlayerStarts[size_t(c) - 1]; at < ClubPlayerStarts[size_t(c)]; ++at)
            AddPlayerNode(Node->Key(), ClubPlayers[size_t(at)]);
    }
    TreeView1->Remove(placeholder->Key());
}

void frmMain::TreeView1_ExpandBranch(platform::TreeNode* Node)
{
    using namespace data;
    // What the expand handler would do for each club below Node, with one
    // scan of the players for all of them instead of one scan per club: the
    // same players under each club, in the same order.
    const int32_t clubCount = ClubCount;
    std::vector<platform::TreeNode*> clubs(size_t(clubCount) + 1, nullptr);
    bool any = false;
    std::vector<platform::TreeNode*> below{Node};
    while (!below.empty()) {
        platform::TreeNode* node = below.back();
        below.pop_back();
        if (KeyPrefix(node->Key()) == QLatin1String("clu")) {
            const int32_t c = KeyPosition(node->Key());
            if (Placeholder(node) && c >= 1 && c <= clubCount) {
                clubs[size_t(c)] = node;
                any = true;
            }
            continue;  // a club holds only its placeholder or its players
        }
        for (int i = 0; i < node->ChildCount(); ++i)
            below.push_back(node->Child(i));
    }
    if (!any)
        return;
    const int32_t playerCount = PlayerCount;
    for (int32_t p = 1; p <= playerCount; ++p) {
        const int64_t c = int64_t(Players[size_t(p)].ClubIndex) + 1;
        if (c >= 1 && c <= clubCount && clubs[size_t(c)])
            AddPlayerNode(clubs[size_t(c)]->Key(), p);
    }
    for (platform::TreeNode* club : clubs) {
        if (club)
            TreeView1->Remove(club->FirstChild()->Key());
    }
}

}  // namespace shell
