// Writes pictures of both dialogs and of faces of every race into the build
// folder's test-pictures, for a person to look at.
#include "editor_test_support.h"
#include "face_editor_probe.h"

#include "art/photofit/hair_tables.h"
#include "art/photofit/photofit_tree.h"
#include "data/shared_values.h"
#include "editors/player_editors.h"
#include "editors/player_stats_editor.h"
#include "platform/persistent_surface.h"
#include "support/temp_dir.h"

#include <QDir>
#include <QPainter>

#include <gtest/gtest.h>

using editors::FaceEditorProbe;
using namespace editors_test;

namespace {

// Opens the editors on one sample player and saves what they draw, over a photofit tree written to
// a temporary folder. The face editor is grabbed whole once per race, then built forty more times
// so that its Photo surfaces fill one sheet, and the statistics editor comes last. SetFace writes
// each face into data::Players[1], the slot that SelectedPlayer names, so it has to run before the
// dialog is constructed. Only creating the folder and saving the files are checked, not the
// pixels.
const QString OutputDir = QStringLiteral(BRV_TEST_OUTPUT_DIR);

// The faces below are brace-initialised in this order: {0, 2, 24, 1, 3, 2, 1, 2, 0} is race 0,
// colour 2, style 24, eyes 1, chin 3, mouth 2, nose 1, beard 2, background 0.
struct PictureFace {
    uint8_t Race, Colour, Style, Eyes, Chin, Mouth, Nose, Beard, Background;
};

void SetFace(data::Player& p, const PictureFace& f)
{
    p.RaceIndex = f.Race;
    p.HairColourIndex = f.Colour;
    p.HairStyleIndex = f.Style;
    p.EyesIndex = f.Eyes;
    p.ChinIndex = f.Chin;
    p.MouthIndex = f.Mouth;
    p.NoseIndex = f.Nose;
    p.BeardIndex = f.Beard;
    p.BackgroundIndex = f.Background;
}

TEST(EditorPictures, WritesBothDialogsAndFacesOfEveryRace)
{
    ASSERT_TRUE(QDir().mkpath(OutputDir));
    test::TempDir tree;
    art::WritePhotofitTree(tree.QtPath() + "/Graphics");
    data::GraphicsPath = (tree.QtPath() + "/Graphics/").toStdString();
    SetPlayers({SamplePlayer()});
    SetCountries({MakeCountry(1, "English"), MakeCountry(2, "Scottish"), MakeCountry(3, "Welsh")});
    editors::SelectedPlayer = 1;

    // One dialog per race, as it opens.
    const PictureFace dialogs[] = {
        {0, 2, 24, 1, 3, 2, 1, 2, 0}, {1, 0, 19, 2, 5, 3, 2, 0, 1},  {2, 1, 8, 3, 7, 4, 3, 4, 2},
        {3, 0, 23, 4, 9, 5, 4, 6, 3}, {4, 2, 30, 0, 11, 6, 5, 3, 4},
    };
    for (const PictureFace& f : dialogs) {
        SetFace(data::Players[1], f);
        editors::frmPlayerFaceEditor dialog(nullptr);
        dialog.show();
        const QString path = OutputDir + QStringLiteral("/face-editor-race%1.png").arg(f.Race);
        EXPECT_TRUE(dialog.grab().save(path)) << path.toStdString();
    }

    // A sheet of faces: a row per race, through the styles, colours and parts.
    const int columns = 8;
    // A cell is the 130 by 128 photo with 2 pixels of margin on each side, so the sheet is 1072 by
    // 660. Race 2 in column 1 is drawn at (136, 266).
    QImage sheet(columns * 134, 5 * 132, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    for (uint8_t race = 0; race < 5; ++race) {
        for (int column = 0; column < columns; ++column) {
            const uint8_t colours = race == 0 ? 5 : race == 4 ? 3 : 2;
            const uint8_t last = art::photofit::LastLongHair[race];
            // Each remainder keeps an index inside its list. Steps that share no factor with the
            // list length spread the picks: the chins run 0, 5, 10, 3, 8, 1, 6, 11, eight
            // different ones in eight columns.
            const PictureFace f{race,
                                uint8_t(column % colours),
                                uint8_t((column * 7 + race * 3) % (last + 1)),
                                uint8_t(column % 5),
                                uint8_t((column * 5) % 12),
                                uint8_t(column % 7),
                                uint8_t((column + race) % 6),
                                uint8_t(column % 7),
                                uint8_t(column % 8)};
            SetFace(data::Players[1], f);
            editors::frmPlayerFaceEditor dialog(nullptr);
            painter.drawImage(column * 134 + 2, race * 132 + 2,
                              dialog.findChild<platform::PersistentSurface*>("Photo")->Surface());
        }
    }
    painter.end();
    EXPECT_TRUE(sheet.save(OutputDir + "/faces.png"));

    editors::frmPlayerStatsEditor stats(nullptr);
    stats.show();
    EXPECT_TRUE(stats.grab().save(OutputDir + "/stats-editor.png"));
}

}  // namespace
