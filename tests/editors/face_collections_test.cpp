// The built-in collections as the face editor holds them, and the picture the
// dialog shows, stacked here from those collections and the bitmap files of a
// photofit tree as the art writes it.
#include "editor_test_support.h"
#include "face_editor_probe.h"

#include "art/photofit/photofit_folders.h"
#include "art/photofit/photofit_tree.h"
#include "data/shared_values.h"
#include "editors/player_editors.h"
#include "platform/persistent_surface.h"
#include "support/same_pixels.h"
#include "support/temp_dir.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using editors::FaceEditorProbe;
using editors::frmPlayerFaceEditor;
using platform::ImageCollection;
using platform::KeyColour;
using namespace editors_test;

namespace {

// Checks the face editor's image collections by count, size and blank images, then checks its
// Photo by composing the same face independently and comparing pixels. AllKey finds the blank
// images, those with nothing but the key colour. Expected reads the face back from the dialog and
// stacks the layers in drawing order, and the second test compares its result after opening and
// after each change. Both tests use one photofit tree, while the player record is set up afresh
// for each.
bool AllKey(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != KeyColour)
                return false;
    return true;
}

// The tree is written once for the suite and only read by the tests. SetPlayers resets the tables
// before each test, so a face that one test puts into slot 1 does not reach the next.
class FaceCollectionsTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Tree = new test::TempDir;
        art::WritePhotofitTree(Tree->QtPath() + "/Graphics");
    }
    static void TearDownTestSuite()
    {
        delete Tree;
        Tree = nullptr;
    }

    void SetUp() override
    {
        SetPlayers({SamplePlayer()});
        editors::SelectedPlayer = 1;
        data::GraphicsPath = (Tree->QtPath() + "/Graphics/").toStdString();
    }

    static test::TempDir* Tree;
};
test::TempDir* FaceCollectionsTest::Tree = nullptr;

TEST_F(FaceCollectionsTest, ThirtyOneCollectionsOf212ImagesWithTheBlanksInPlace)
{
    frmPlayerFaceEditor dialog(nullptr);
    const editors::FaceCollections& c = FaceEditorProbe::Collections(dialog);

    struct Expected {
        const char* Name;
        const ImageCollection* Collection;
        int Race;
        int Count;
        QSize Size;
        bool BackHair;
    };
    // Collections that are not kept per race carry race 0, which serves only the trace text.
    std::vector<Expected> all = {{"BackImages", &c.BackImages, 0, 8, {122, 118}, false}};
    for (int r = 0; r < 5; ++r) {
        all.push_back({"Eyes", &c.Eyes[size_t(r)], r, 5, {100, 120}, false});
        all.push_back({"Chins", &c.Chins[size_t(r)], r, 12, {100, 72}, false});
        all.push_back({"Mouths", &c.Mouths[size_t(r)], r, 7, {37, 23}, false});
        all.push_back({"Noses", &c.Noses[size_t(r)], r, 6, {30, 44}, false});
        all.push_back({"BlackBhair", &c.BlackBhair[size_t(r)], r, 6, {100, 120}, true});
    }
    // A size of 2, together with at(0) and at(4) succeeding, shows that brown back hair exists for
    // races 0 and 4 and no other.
    ASSERT_EQ(c.BrownBhair.size(), 2u);
    all.push_back({"BrownBhair", &c.BrownBhair.at(0), 0, 6, {100, 120}, true});
    all.push_back({"BrownBhair", &c.BrownBhair.at(4), 4, 6, {100, 120}, true});
    all.push_back({"RedBhair", &c.RedBhair, 0, 6, {100, 120}, true});
    all.push_back({"BlondeBhair", &c.BlondeBhair, 0, 6, {100, 120}, true});

    int images = 0;
    for (const Expected& e : all) {
        SCOPED_TRACE(std::string(e.Name) + "(" + std::to_string(e.Race) + ")");
        // Stops the test on a wrong count, because the loop below asks for images 1 to Count.
        ASSERT_EQ(e.Collection->Count(), e.Count);
        EXPECT_EQ(e.Collection->ImageSize(), e.Size);
        for (int i = 1; i <= e.Count; ++i) {
            // Back hair has its blanks at images 5 and 6, except in BlackBhair[1], where they are
            // 3, 4 and 6. Every other collection must have no blank at all.
            const bool blank = e.BackHair && (i == 6 || (i == 5 && !(e.Collection == &c.BlackBhair[1])) ||
                                              (e.Collection == &c.BlackBhair[1] && (i == 3 || i == 4)));
            EXPECT_EQ(AllKey(e.Collection->Image(i)), blank) << "image " << i;
        }
        images += e.Count;
    }
    // and tmpImage, empty between compositions
    EXPECT_EQ(FaceEditorProbe::TmpImageCount(dialog), 0);
    // One for the backgrounds, 5 * 5 per race and 4 further back-hair collections make 30, and
    // tmpImage is the 31st. The images are 8 + 5 * (5 + 12 + 7 + 6 + 6) + 4 * 6 = 212.
    EXPECT_EQ(all.size() + 1, 31u);
    EXPECT_EQ(images, 212);
}

// Layer by layer from the dialog's own collections and the files on disk.
QImage Expected(QImage surface, const frmPlayerFaceEditor& dialog)
{
    // The face comes from the dialog, not from the player record, since opening may replace a hair
    // colour or style that the record holds.
    const editors::PhotofitFace f = FaceEditorProbe::Face(dialog);
    const editors::FaceCollections& c = FaceEditorProbe::Collections(dialog);
    // row[0] numbers the front hair's bitmap file, row[1] the image in the back-hair collection.
    const editors::HairRow row = art::photofit::RaceHairTable(f.Race)[f.HairStyle];
    // Later layers cover earlier ones, so the order of the calls below matters. Pixels outside the
    // surface are skipped, and so are key-coloured ones in a keyed layer. A bitmap that fails to
    // load has no size and draws nothing.
    const auto stack = [&](const QImage& layer, QPoint at, bool keyed) {
        for (int y = 0; y < layer.height(); ++y)
            for (int x = 0; x < layer.width(); ++x)
                if (surface.rect().contains(at + QPoint(x, y)) && !(keyed && layer.pixel(x, y) == KeyColour))
                    surface.setPixel(at + QPoint(x, y), layer.pixel(x, y));
    };
    // Face indices count from 0 and collection images from 1, hence the + 1: background 6 is image
    // 7. The background is the one layer drawn without a key.
    stack(c.BackImages.Image(f.Background + 1), {0, 2}, false);
    if (const ImageCollection* backHair = c.BackHair(f.HairColour, f.Race))
        stack(backHair->Image(row[1]), {12, 0}, true);
    stack(c.Eyes[f.Race].Image(f.Eyes + 1), {11, 0}, true);
    stack(c.Chins[f.Race].Image(f.Chin + 1), {11, 48}, true);
    stack(c.Mouths[f.Race].Image(f.Mouth + 1), {42, 79}, true);
    stack(c.Noses[f.Race].Image(f.Nose + 1), {46, 44}, true);
    // Beard files are numbered by the index itself, so beard 3 reads "3.bmp". Without folders for
    // this colour and race, neither beard nor front hair is drawn.
    if (const auto folders = art::photofit::FoldersOf(f.HairColour, f.Race)) {
        const QString graphics = QString::fromStdString(data::GraphicsPath);
        stack(QImage(graphics + folders->Beards + QString::number(f.Beard) + ".bmp"), {11, 0}, true);
        stack(QImage(graphics + folders->Hair + QString::number(row[0]) + ".bmp"), {12, 0}, true);
    }
    return surface;
}

TEST_F(FaceCollectionsTest, PhotoShowsTheFinalFaceAfterEveryChange)
{
    struct Face {
        const char* What;
        uint8_t Race, Colour, Style, Beard;
    };
    // Opening brings red to black and the grey long style to 0 before the
    // picture is final.
    const Face faces[] = {
        {"black long", 0, 0, 30, 3},    {"red on Asian", 2, 3, 25, 0}, {"grey long", 1, 1, 20, 6},
        {"Latin brown", 4, 2, 40, 2},   {"blonde short", 0, 4, 7, 1},  {"Oriental long", 3, 0, 27, 5},
        {"brown Oriental", 3, 2, 3, 4},
    };
    for (const Face& face : faces) {
        SCOPED_TRACE(face.What);
        data::Player& p = data::Players[1];
        p.RaceIndex = face.Race;
        p.HairColourIndex = face.Colour;
        p.HairStyleIndex = face.Style;
        p.BeardIndex = face.Beard;
        frmPlayerFaceEditor dialog(nullptr);
        dialog.show();
        auto* photo = dialog.findChild<platform::PersistentSurface*>("Photo");
        // On opening, whatever no layer covers must show the button colour: the background fills
        // only 122 by 118 of the 130 by 128 pixels.
        QImage blank(130, 128, QImage::Format_RGB32);
        blank.fill(dialog.palette().color(QPalette::Button));
        EXPECT_PRED_FORMAT2(test::SamePixels, photo->Surface(), Expected(blank, dialog));

        // Each arrow and list change composes the face again.
        const QImage before = photo->Surface();
        // One arrow for each part: hair, eyes, nose, mouth, chin and beard. Odd numbers step
        // forward, even ones back. The expected picture starts from the one seen on opening, so
        // pixels that no layer covers must stay as they were then.
        for (int arrow : {1, 3, 5, 6, 9, 10}) {
            QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("AppButton%1").arg(arrow)), Qt::LeftButton);
            EXPECT_PRED_FORMAT2(test::SamePixels, photo->Surface(), Expected(before, dialog)) << "arrow " << arrow;
        }
        // The sample player's background is 6 of 0 to 7, which leaves one entry below it for the
        // Down key to reach.
        QTest::keyClick(dialog.findChild<QComboBox*>("BackCombo"), Qt::Key_Down);
        EXPECT_PRED_FORMAT2(test::SamePixels, photo->Surface(), Expected(before, dialog));
        EXPECT_EQ(FaceEditorProbe::TmpImageCount(dialog), 0);
    }
}

}  // namespace
