// The name boxes: the maximum length limits typing and pasting only, and only
// characters of the Windows-1252 code page go in.
#define QTEST_QPA_MOUSE_HANDLING  // every file of the suite: mouse events go through the window
#include "platform/text_box.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using platform::TextBox;

// Types any characters, one key press each (QTest::keyClicks knows ASCII only).
void Type(QWidget* widget, const QString& text)
{
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
}

struct Typed {
    const char* Start;  // the text in the box, cursor at its end
    int MaxLength;
    QString Keys;  // typed one by one
    const char* Result;
};

TEST(TextBox, TypingStopsAtTheMaximumLength)
{
    const Typed cases[] = {
        {"", 12, "Valmora United FC", "Valmora Unit"},
        {"Abcdefghijkl", 12, "m", "Abcdefghijkl"},
        {"", 1, "JK", "J"},
        {"", 30, QString(40, u'x'), "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"},
    };
    for (const Typed& c : cases) {
        TextBox box;
        box.SetMaxLength(c.MaxLength);
        box.SetText(c.Start);
        box.show();
        box.setFocus();
        box.end(false);
        QTest::keyClicks(&box, c.Keys);
        EXPECT_EQ(box.text(), c.Result) << c.Start << " + " << c.Keys.toStdString();
    }
}

TEST(TextBox, LongerTextPutInByTheProgramStaysWholeAndMayOnlyShrink)
{
    TextBox box;
    box.SetMaxLength(12);
    const QString stored = "A club name of twenty-nine ch";
    box.SetText(stored);
    EXPECT_EQ(box.text(), stored);
    box.show();
    box.setFocus();
    box.end(false);
    QTest::keyClicks(&box, "z");
    EXPECT_EQ(box.text(), stored) << "no character can be added";
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.text(), stored.left(stored.size() - 1)) << "but it can be shortened";
    box.selectAll();
    QTest::keyClicks(&box, "Short");
    EXPECT_EQ(box.text(), "Short");
}

TEST(TextBox, OnlyWindows1252CharactersGoIn)
{
    TextBox box;
    box.SetMaxLength(25);
    box.show();
    box.setFocus();
    Type(&box, QString::fromUtf8("Łódź €"));
    EXPECT_EQ(box.text(), QString::fromUtf8("ód €")) << "Ł and ź have no byte";
    box.SetText({});
    Type(&box, QString::fromUtf8("Müller Š"));
    EXPECT_EQ(box.text(), QString::fromUtf8("Müller Š"));
}

TEST(TextBox, PasteIsCutToWhatFits)
{
    TextBox box;
    box.SetMaxLength(12);
    box.SetText("FC ");
    box.show();
    box.setFocus();
    box.end(false);
    QApplication::clipboard()->setText("Valmora United");
    box.paste();
    EXPECT_EQ(box.text(), "FC Valmora U");
    QApplication::clipboard()->setText(QString::fromUtf8("Kraków Łódź"));
    box.SetText({});
    box.paste();
    EXPECT_EQ(box.text(), "") << "a paste holding a character without a byte is refused whole";
}

}  // namespace
