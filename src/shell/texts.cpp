/*
 * Fills the table of interface texts that the windows read by slot number. The numbers are fixed
 * by their users, such as the name editor's table of kinds, so a text that moves to another slot
 * must be changed there too.
 */
#include "shell/texts.h"

namespace shell {

// Every slot is an empty string until InitTexts runs, so an early read shows a blank caption and
// does not fail.
std::array<QString, TextSlots> Texts;

void InitTexts()
{
    // Each "\u2026" is the one character of an ellipsis.
    Texts[0] = QStringLiteral("Data Editor");
    // Slot 1 is the splash window's message and slot 2 the save window's; both windows take slot 0
    // as their title line.
    Texts[1] = QStringLiteral("Initialising data\u2026 Please wait\u2026");
    Texts[2] = QStringLiteral("Creating new data files\u2026 Please wait\u2026");
    Texts[3] = QStringLiteral("BRV2000 Data Editor");
    Texts[4] = QStringLiteral("Select the data you want to change by using the tree.");
    // Shown for the root as well as for countries, with the name box disabled.
    Texts[5] = QStringLiteral("Country names can not be edited.");
    // The limits named in slots 6 to 12 repeat the lengths that the name box enforces in
    // name_editing.cpp. Change both together, or the label will promise a length the box does not
    // accept.
    Texts[6] = QStringLiteral("Federation Cup name (Max. 25 Characters)");
    Texts[7] = QStringLiteral("Division name (Max. 25 Characters)");
    Texts[8] = QStringLiteral("Cup name (Max. 25 Characters)");
    Texts[9] = QStringLiteral("Shield name (Max. 25 Characters)");
    Texts[10] = QStringLiteral("Play-off name (Max. 25 Characters)");
    Texts[11] = QStringLiteral("Club name (Max. 12 Characters)");
    // Covers two boxes: the 30 is the surname's limit, while the initial has a box of its own.
    Texts[12] = QStringLiteral("Player Initial (1 Character) and surname (Max. 30 Characters)");
    // Two blanks after "tree.", "edit." and "toolbar.", one after "surnames.)".
    Texts[13] = QStringLiteral(
        "Select the Competition, Club or Player name that you want to change by using the tree.  "
        "Once selected the name will appear in the above text control for you to edit.  "
        "(Note: there is a limit to the number of characters that you can use depending on the data type, "
        "e.g. 30 characters for players surnames.) "
        "Once you have made all the changes you want to make click on the 'Save' icon on the left of the toolbar.  "
        "The editor will then generate new data files, this may take a couple of minutes depending on the speed "
        "of your PC.");
}

}  // namespace shell
