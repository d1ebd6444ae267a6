// Picture files are read only when they are regular files, and by their
// bytes: a named pipe, a folder or a link to nothing is a missing picture for
// every reader (none waits in an open), and a folder named in bytes that are
// not UTF-8 is read like any other.
#define QTEST_QPA_MOUSE_HANDLING  // every file of the suite: mouse events go through the window
#include "platform/drawing.h"
#include "platform/image_collection.h"
#include "platform/image_control.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Each of the program's picture readers: whether it read a picture at path.
const std::pair<const char*, std::function<bool(const std::string&)>> Readers[] = {
    {"LoadBitmapFile",
     [](const std::string& path) {
         platform::Bitmap* bitmap = platform::LoadBitmapFile(path);
         platform::DeleteBitmap(bitmap);
         return bitmap != nullptr;
     }},
    {"LoadPicture", [](const std::string& path) { return !platform::LoadPicture(path).isNull(); }},
    {"ImageControl", [](const std::string& path) { return platform::ImageControl().LoadPicture(path); }},
};

TEST(PictureFiles, OnlyRegularFilesAreReadAndPathsAreBytes)
{
    QTemporaryDir dir;
    const std::string root = QFile::encodeName(dir.path()).toStdString();
    const std::string latin1 = root + "/caf\xE9";
    ASSERT_EQ(mkdir(latin1.c_str(), 0755), 0);
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(qRgb(10, 20, 30));
    ASSERT_TRUE(picture.save(dir.filePath("p.bmp"), "BMP"));
    ASSERT_EQ(rename((root + "/p.bmp").c_str(), (latin1 + "/p.bmp").c_str()), 0);
    ASSERT_EQ(mkfifo((root + "/pipe.bmp").c_str(), 0644), 0);
    ASSERT_EQ(mkdir((root + "/folder.bmp").c_str(), 0755), 0);
    ASSERT_EQ(symlink("gone.bmp", (root + "/dangling.bmp").c_str()), 0);

    alarm(20);  // an open that waits ends the test
    for (const auto& [reader, reads] : Readers) {
        SCOPED_TRACE(reader);
        EXPECT_TRUE(reads(latin1 + "/p.bmp"));
        for (const char* name : {"pipe.bmp", "folder.bmp", "dangling.bmp", "missing.bmp"})
            EXPECT_FALSE(reads(root + "/" + name)) << name;
    }
    alarm(0);
}

}  // namespace
