/*
 * Lays out the main window, loads it and closes it down. The constructor creates the controls and
 * connects their callbacks; Form_Load then sets the title, puts the Save button on the persistent
 * surface, builds the tree and calls BeginEdit for the state with no node chosen. Closing commits
 * the edit in progress, releases the button and quits the event loop. Form_Unload and the
 * destructor share SaveButtonReleased, so that the button's resources are released only once.
 */
#include "shell/frm_main.h"

#include "art/built_in/built_in_pictures.h"
#include "platform/program_folder.h"
#include "shell/selected_node.h"
#include "shell/texts.h"
#include "shell/window_font.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPainter>
#include <QScreen>

namespace shell {
namespace {

// Shown where the background picture would be when "Main.bmp" cannot be
// read: the white labels stay readable on it.
const QColor PlainBackground(20, 48, 34);

// Sets the colour in all three groups, so that it stays the same when the window loses focus or
// the control is disabled.
void SetTextColour(QWidget* control, QPalette::ColorRole role, const QColor& colour)
{
    QPalette palette = control->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, role, colour);
    control->setPalette(palette);
}

// A label drawn over what lies beneath it, its text from the top-left corner.
QLabel* TransparentLabel(QWidget* parent, const QRect& box, const QFont& font, const QColor& colour)
{
    auto* label = new QLabel(parent);
    label->setGeometry(box);
    label->setFont(font);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetTextColour(label, QPalette::WindowText, colour);
    return label;
}

// White text on black, without a border.
platform::TextBox* NameBox(QWidget* parent, const QRect& box)
{
    auto* edit = new platform::TextBox(parent);
    edit->setGeometry(box);
    edit->setFont(WindowFont(QStringLiteral("Arial"), 12, true));
    edit->setFrame(false);
    SetTextColour(edit, QPalette::Base, Qt::black);
    QPalette palette = edit->palette();
    // The Disabled group is left out: a disabled box keeps the palette's own disabled text colour
    // on the black base.
    palette.setColor(QPalette::Active, QPalette::Text, Qt::white);
    palette.setColor(QPalette::Inactive, QPalette::Text, Qt::white);
    edit->setPalette(palette);
    return edit;
}

QPushButton* CommandButton(QWidget* parent, const QString& caption, const QRect& box)
{
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(box);
    button->setFont(StandardFont());
    return button;
}

std::string GraphicsFile(const char* name)
{
    // The name may hold a subfolder. "Toolbar/" gives a prefix ending in a slash, to which
    // Form_Load appends its file names.
    return platform::ProgramFolder() + "/Graphics/" + name;
}

}  // namespace

frmMain::frmMain() : platform::PersistentSurface(QSize(700, 480))
{
    setObjectName(QStringLiteral("frmMain"));
    // CustomizeWindowHint drops the default title bar hints, so the wanted ones are listed. There
    // is no maximize button, in keeping with the fixed size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(700, 480);
    setWindowIcon(QIcon(QPixmap::fromImage(art::BuiltInAppIcon())));
    // Without tracking, Qt sends move events only while a mouse button is held.
    setMouseTracking(true);

    // The persistent surface: the window's colour with the toolbar strip on
    // top; the Save button draws its looks onto it.
    Surface().fill(QApplication::palette().color(QPalette::Active, QPalette::Button));
    {
        // The block ends the painter before anything else draws on the surface.
        QPainter painter(&Surface());
        painter.drawImage(0, 0, art::BuiltInToolbarPicture());
    }

    const QFont narrowTitle = WindowFont(QStringLiteral("Arial Narrow"), 15.75, true);
    const QFont narrow = WindowFont(QStringLiteral("Arial Narrow"), 11.25, true);
    // Created first, so it lies beneath its siblings: Qt stacks later children on top. It reaches
    // x 705 and y 480, past the client area, which cuts it off.
    Backgrnd = new platform::ImageControl(this);
    Backgrnd->setGeometry(1, 76, 705, 405);
    Title = TransparentLabel(this, QRect(29, 103, 329, 25), narrowTitle, Qt::white);
    NameLabel = TransparentLabel(this, QRect(24, 160, 420, 25), narrow, Qt::white);
    HelpLabel = TransparentLabel(this, QRect(27, 256, 411, 198), narrow, Qt::white);
    HelpLabel->setWordWrap(true);
    Label1 = TransparentLabel(this, QRect(656, 48, 41, 25), WindowFont(QStringLiteral("Arial"), 14.25),
                              QApplication::palette().color(QPalette::Active, QPalette::HighlightedText));
    Label1->setText(QStringLiteral("v1.2"));
    InitialEdit = NameBox(this, QRect(24, 208, 25, 25));
    NameEdit = NameBox(this, QRect(51, 208, 326, 25));
    CmdFaceEditor = CommandButton(this, QStringLiteral("Edit Face"), QRect(382, 203, 64, 17));
    CmdStatsEditor = CommandButton(this, QStringLiteral("Edit Stats"), QRect(382, 220, 64, 17));
    TreeView1 = new platform::TreeControl(this);
    TreeView1->setGeometry(474, 75, 225, 406);
    TreeView1->setFont(WindowFont(QStringLiteral("Arial"), 8.25, true));

    // Mouse events over a control stay with it; the window's own handlers see
    // only the parts of the client area that no control covers.
    for (QWidget* control : std::initializer_list<QWidget*>{Title, NameLabel, HelpLabel, Label1, InitialEdit, NameEdit,
                                                            CmdFaceEditor, CmdStatsEditor, TreeView1})
        control->setAttribute(Qt::WA_NoMousePropagation);

    // Each call puts its second control right after its first, so the chain is built from the
    // front.
    setTabOrder(TreeView1, InitialEdit);
    setTabOrder(InitialEdit, NameEdit);
    setTabOrder(NameEdit, CmdFaceEditor);
    setTabOrder(CmdFaceEditor, CmdStatsEditor);
    TreeView1->setFocus();

    // The picture covers most of the client area and takes the mouse moves there, so they are
    // handed on from here.
    Backgrnd->OnMouseMove = [this](Qt::MouseButtons button, Qt::KeyboardModifiers shift, float x, float y) {
        Backgrnd_MouseMove(button, shift, x, y);
    };
    TreeView1->OnExpand = [this](platform::TreeNode* node) { TreeView1_Expand(node); };
    TreeView1->OnExpandBranch = [this](platform::TreeNode* node) { TreeView1_ExpandBranch(node); };
    TreeView1->OnNodeClick = [this](platform::TreeNode* node) { TreeView1_NodeClick(node); };
    connect(CmdFaceEditor, &QPushButton::clicked, this, [this] { CmdFaceEditor_Click(); });
    connect(CmdStatsEditor, &QPushButton::clicked, this, [this] { CmdStatsEditor_Click(); });

    // With no screen the position is left alone. On a free area of 1920 by 1080 at the origin, the
    // centres 959, 539 and 349, 239 put the window at 610, 300.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

frmMain::~frmMain()
{
    // A window destroyed without being closed still gives back the button's
    // drawing resources.
    if (SaveButton && !SaveButtonReleased)
        SaveButton->Delete();
    // SelectedNode is not a member and outlives the window, so it must not go on naming a node of
    // this window's tree.
    SelectedNode = nullptr;
}

void frmMain::Form_Load()
{
    setWindowTitle(Texts[0]);
    CmdFaceEditor->hide();
    CmdStatsEditor->hide();
    const std::string toolbar = GraphicsFile("Toolbar/");
    SaveButton = std::make_unique<DBButton>();
    // Three looks read the same file, but each gets its own bitmap and context, so Delete can
    // release all four alike. Only the over look differs on screen.
    SaveButton->add(toolbar + "save_prs.bmp", toolbar + "save_ovr.bmp", toolbar + "save_prs.bmp",
                    toolbar + "save_prs.bmp", this, &Surface(), 0, 30, 75, 105);
    SaveButton->DrawPressed();
    BuildTree();
    BeginEdit();
}

void frmMain::BeginEdit()
{
    // A picture that cannot be read is no failure: loading goes on with the plain colour.
    if (!Backgrnd->LoadPicture(GraphicsFile("Backgrounds/Main.bmp")))
        Backgrnd->SetPlainColour(PlainBackground);
    Title->setText(Texts[3]);
    NameLabel->setText(Texts[4]);
    // The box stays disabled until TreeView1_NodeClick meets a node whose name can be edited.
    NameEdit->setEnabled(false);
    HelpLabel->setText(Texts[13]);
    InitialEdit->SetMaxLength(1);
    InitialEdit->hide();
}

void frmMain::closeEvent(QCloseEvent* event)
{
    Form_Unload();
    event->accept();
}

void frmMain::Form_Unload()
{
    // Comes first, while the boxes and the selected node still belong together. It changes the
    // record in memory only.
    CommitEdit();
    if (SaveButton && !SaveButtonReleased) {
        SaveButton->Delete();
        // The pointer stays set after Delete, so this flag is what stops the destructor, or a
        // second close, from releasing again.
        SaveButtonReleased = true;
    }
    // The program ends with this window: nothing is written and no question
    // is asked.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != this)
            window->hide();
    }
    // Makes app.exec() in main return once control is back in the event loop.
    QCoreApplication::quit();
}

}  // namespace shell
