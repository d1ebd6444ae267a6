// Selecting a node and editing its name. A click first commits the edit in
// progress, then fills the boxes from the clicked node's record; a commit
// writes the boxes back into the record named by the selected node's key and
// into the node's text. Country names and the root are not edited.
#include "shell/frm_main.h"

#include "data/tables.h"
#include "editors/player_editors.h"
#include "platform/code_page.h"
#include "shell/node_key.h"
#include "shell/selected_node.h"
#include "shell/texts.h"

namespace shell {
namespace {

// The editable name of a record of kind prefix, with its length limit and
// label slot; null for the kinds without one.
struct NamedKind {
    const char* Prefix;
    int MaxLength;
    int LabelSlot;
    data::CountedString* (*Name)(int32_t n);
};

template <class R>
data::CountedString* NameIn(std::vector<R>& table, int32_t count, int32_t n)
{
    return n >= 1 && n <= count && size_t(n) < table.size() ? &table[size_t(n)].Name : nullptr;
}

const NamedKind NamedKinds[] = {
    {"fed", 25, 6, [](int32_t n) { return NameIn(data::FedCups, data::FedCupCount, n); }},
    {"div", 25, 7, [](int32_t n) { return NameIn(data::Divisions, data::DivisionCount, n); }},
    {"cup", 25, 8, [](int32_t n) { return NameIn(data::Cups, data::CupCount, n); }},
    {"shi", 25, 9, [](int32_t n) { return NameIn(data::Shields, data::ShieldCount, n); }},
    {"off", 25, 10, [](int32_t n) { return NameIn(data::Playoffs, data::PlayoffCount, n); }},
    {"clu", 12, 11, [](int32_t n) { return NameIn(data::Clubs, data::ClubCount, n); }},
};

const NamedKind* KindOf(const QString& prefix)
{
    for (const NamedKind& kind : NamedKinds) {
        if (prefix == QLatin1String(kind.Prefix))
            return &kind;
    }
    return nullptr;
}

data::Player* PlayerAt(int32_t n)
{
    return n >= 1 && n <= data::PlayerCount && size_t(n) < data::Players.size() ? &data::Players[size_t(n)] : nullptr;
}

// A removed node (a club's placeholder, once the club was expanded) names no
// record, as the placeholder itself did not.
QString SelectedKey()
{
    return SelectedNode && !SelectedNode->Removed() ? SelectedNode->Key() : QStringLiteral("dum");
}

// The initial as stored: the text of the field up to its first NUL.
QString InitialText(const std::string& initial)
{
    return platform::FromAnsi(initial.substr(0, initial.find('\0')));
}

}  // namespace

void frmMain::TreeView1_NodeClick(platform::TreeNode* Node)
{
    CommitEdit();
    SelectedNode = Node;
    const QString prefix = KeyPrefix(Node->Key());
    const int32_t n = KeyPosition(Node->Key());
    if (prefix == QLatin1String("Wor") || prefix == QLatin1String("cou")) {
        NameEdit->setEnabled(false);
        NameLabel->setText(Texts[5]);
        NameEdit->SetText(QString());
        InitialEdit->hide();
        CmdFaceEditor->hide();
        CmdStatsEditor->hide();
    } else if (const NamedKind* kind = KindOf(prefix)) {
        NameEdit->setEnabled(true);
        NameEdit->SetMaxLength(kind->MaxLength);
        if (const data::CountedString* name = kind->Name(n))
            NameEdit->SetText(platform::FromAnsi(name->Text));
        NameLabel->setText(Texts[size_t(kind->LabelSlot)]);
        InitialEdit->hide();
        CmdFaceEditor->hide();
        CmdStatsEditor->hide();
    } else if (prefix == QLatin1String("pla")) {
        const data::Player* player = PlayerAt(n);
        NameEdit->setEnabled(true);
        NameEdit->SetMaxLength(30);
        InitialEdit->show();
        if (player) {
            InitialEdit->SetText(player->Initial.substr(0, 1) == "@" ? QString() : InitialText(player->Initial));
            NameEdit->SetText(platform::FromAnsi(player->Surname.Text));
        }
        NameLabel->setText(Texts[12]);
        CmdFaceEditor->show();
        CmdStatsEditor->show();
    }
}

void frmMain::CommitEdit()
{
    const QString key = SelectedKey();
    const QString prefix = KeyPrefix(key);
    const int32_t n = KeyPosition(key);
    // An emptied name box is never stored: no empty name reaches a data file.
    if (NameEdit->text().isEmpty())
        return;
    const QString T = NameEdit->text();
    if (const NamedKind* kind = KindOf(prefix)) {
        if (data::CountedString* name = kind->Name(n)) {
            data::SetCountedString(*name, platform::ToAnsi(T));
            SelectedNode->SetText(T);
        }
    } else if (prefix == QLatin1String("pla")) {
        data::Player* player = PlayerAt(n);
        if (!player)
            return;
        data::SetCountedString(player->Surname, platform::ToAnsi(T));
        const QString I = InitialEdit->text();
        if (I == QLatin1String("@") || I.isEmpty()) {
            player->Initial.assign(1, '@');  // not = "@": GCC 12 warns falsely (-Wrestrict) on that
            SelectedNode->SetText(T);
        } else {
            player->Initial = platform::ToAnsi(I);
            SelectedNode->SetText(I + u'.' + T);
        }
    }
}

void frmMain::CmdFaceEditor_Click()
{
    const QString key = SelectedKey();
    if (KeyPrefix(key) != QLatin1String("pla"))
        return;
    editors::SelectedPlayer = KeyPosition(key);
    editors::OpenFaceEditor(this);
}

void frmMain::CmdStatsEditor_Click()
{
    const QString key = SelectedKey();
    if (KeyPrefix(key) != QLatin1String("pla"))
        return;
    editors::SelectedPlayer = KeyPosition(key);
    editors::OpenStatsEditor(this);
}

}  // namespace shell
