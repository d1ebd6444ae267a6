// The data tree: the world, its federation cups and listed countries, under
// each country its divisions with their clubs, then its cups, shields and
// play-offs; a club's players are added when the club is first expanded.
// Records are linked by value, and a record whose link matches no shown
// parent has no node.
#include "shell/frm_main.h"

#include "data/file_access.h"
#include "data/shared_values.h"
#include "data/tables.h"
#include "platform/code_page.h"
#include "shell/node_key.h"
#include "shell/selected_node.h"

namespace shell {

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
    AddNode(QString(), world, QStringLiteral("The World"));
    NewNode->SetExpanded(true);

    const int32_t fedCupCount = FedCupCount;
    for (CurrentRecord = 1; CurrentRecord <= fedCupCount; ++CurrentRecord)
        AddNode(world, NodeKey("fed", CurrentRecord), platform::FromAnsi(FedCups[size_t(CurrentRecord)].Name.Text));

    bool stepTaken = false;
    const int32_t countryCount = CountryCount, divisionCount = DivisionCount, clubCount = ClubCount;
    for (CurrentRecord = 1; CurrentRecord <= countryCount; ++CurrentRecord) {
        const Country& country = Countries[size_t(CurrentRecord)];
        if (country.Listed == 0)
            continue;
        const QString countryKey = NodeKey("cou", CurrentRecord);
        AddNode(world, countryKey, platform::FromAnsi(country.Name.Text));
        for (int32_t d = 1; d <= divisionCount; ++d) {
            if (Divisions[size_t(d)].CountryId != country.Id)
                continue;
            const QString divisionKey = NodeKey("div", d);
            // Refused under a second country of the same Id: its clubs are
            // already under the first.
            if (!AddNode(countryKey, divisionKey, platform::FromAnsi(Divisions[size_t(d)].Name.Text)))
                continue;
            for (int32_t c = 1; c <= clubCount; ++c) {
                if (Clubs[size_t(c)].DivisionIndex != d - 1)
                    continue;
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
        auto addCompetitions = [&](const auto& table, int32_t count, const char* prefix) {
            for (int32_t k = 1; k <= count; ++k) {
                if (table[size_t(k)].CountryId == country.Id)
                    AddNode(countryKey, NodeKey(prefix, k), platform::FromAnsi(table[size_t(k)].Name.Text));
            }
        };
        addCompetitions(Cups, CupCount, "cup");
        addCompetitions(Shields, ShieldCount, "shi");
        addCompetitions(Playoffs, PlayoffCount, "off");
    }
    SelectedNode = NewNode;
}

void frmMain::TreeView1_Expand(platform::TreeNode* Node)
{
    using namespace data;
    if (KeyPrefix(Node->Key()) != QLatin1String("clu"))
        return;
    platform::TreeNode* first = Node->FirstChild();
    if (!first || KeyPrefix(first->Key()) != QLatin1String("dum"))
        return;
    const int32_t c = KeyPosition(Node->Key());
    const int32_t playerCount = PlayerCount;
    for (int32_t p = 1; p <= playerCount; ++p) {
        const Player& player = Players[size_t(p)];
        if (player.ClubIndex != c - 1)
            continue;
        QString text = platform::FromAnsi(player.Surname.Text);
        if (player.Initial.substr(0, 1) != "@")
            text = platform::FromAnsi(player.Initial.substr(0, 1)) + u'.' + text;
        AddNode(Node->Key(), NodeKey("pla", p), text);
    }
    TreeView1->Remove(first->Key());
}

}  // namespace shell
