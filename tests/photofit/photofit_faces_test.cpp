// Composes sample faces and writes them as pictures for a person to look at:
// a few chosen faces, and per race a sheet of every hair style.
#include "photofit_test_support.h"

#include "art/photofit/hair_tables.h"
#include "art/photofit/photofit_tree.h"
#include "support/temp_dir.h"

#include <QDir>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

using photofit_test::Face;

const char* const RaceNames[] = {"caucasian", "afro-caribbean", "asian", "oriental", "latin"};

QImage Sheet(const std::vector<QImage>& faces, int columns, int scale)
{
    const int rows = (static_cast<int>(faces.size()) + columns - 1) / columns;
    QImage sheet(columns * 132 * scale, rows * 130 * scale, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    for (size_t i = 0; i < faces.size(); ++i) {
        const QRect cell(int(i % columns) * 132 * scale, int(i / columns) * 130 * scale, 130 * scale, 128 * scale);
        p.drawImage(cell, faces[i]);
    }
    return sheet;
}

TEST(PhotofitFaces, SampleFacesArePictured)
{
    test::TempDir graphics;
    art::WritePhotofitTree(graphics.QtPath());
    const QString out = QStringLiteral(BRV_TEST_OUTPUT_DIR "/photofit");
    ASSERT_TRUE(QDir().mkpath(out));

    // Race, colour, style row, eyes, nose, mouth, chin, beard, background.
    const struct Sample {
        const char* Name;
        Face Look;
    } samples[] = {
        {"caucasian-short-black", {0, 0, 9, 0, 0, 0, 0, 0, 0}},
        {"caucasian-long-blonde-beard", {0, 4, 26, 1, 2, 1, 5, 4, 1}},
        {"caucasian-grey-receding", {0, 1, 3, 4, 4, 5, 8, 2, 2}},
        {"caucasian-ginger-curtains", {0, 3, 35, 2, 3, 6, 3, 1, 3}},
        {"afro-caribbean-short", {1, 0, 4, 0, 1, 3, 1, 0, 4}},
        {"afro-caribbean-dreadlocks", {1, 0, 17, 3, 5, 0, 6, 3, 5}},
        {"afro-caribbean-long-afro", {1, 0, 22, 1, 1, 4, 10, 6, 6}},
        {"asian-short-beard", {2, 0, 12, 4, 0, 0, 9, 4, 7}},
        {"asian-long", {2, 0, 27, 1, 2, 1, 2, 0, 0}},
        {"oriental-short", {3, 0, 10, 0, 3, 0, 4, 0, 1}},
        {"oriental-long-goatee", {3, 0, 25, 2, 0, 1, 7, 3, 2}},
        {"latin-short-brown-moustache", {4, 2, 14, 3, 4, 6, 11, 2, 3}},
        {"latin-long-black", {4, 0, 37, 0, 2, 1, 0, 5, 4}},
        {"latin-grey-stubble", {4, 1, 5, 1, 1, 2, 5, 1, 5}},
    };
    std::vector<QImage> chosen;
    for (const Sample& s : samples) {
        const QImage face = photofit_test::ComposeFace(s.Look, graphics.QtPath());
        ASSERT_FALSE(face.isNull());
        EXPECT_TRUE(face.scaled(260, 256).save(out + QStringLiteral("/%1.png").arg(s.Name))) << s.Name;
        chosen.push_back(face);
    }
    EXPECT_TRUE(Sheet(chosen, 7, 2).save(out + QStringLiteral("/samples.png")));

    // Every style of each race, in a colour the race offers, with the other
    // parts varied so that all of them show up somewhere.
    for (int race = 0; race < 5; ++race) {
        std::vector<QImage> faces;
        const auto table = art::photofit::RaceHairTable(race);
        for (int row = 0; row < static_cast<int>(table.size()); ++row) {
            const int colour = race == 0 ? row % 5 == 1 ? 0 : row % 5 : race == 4 ? (row % 3 == 1 ? 2 : 0) : 0;
            const Face f{race, colour, row, row % 5, row % 6, row % 7, row % 12, row % 7, row % 8};
            faces.push_back(photofit_test::ComposeFace(f, graphics.QtPath()));
        }
        EXPECT_TRUE(Sheet(faces, 8, 2).save(out + QStringLiteral("/styles-%1.png").arg(RaceNames[race])));
    }
}

}  // namespace
