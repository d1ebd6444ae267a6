#pragma once
// Fixtures shared by the editor tests: players and countries built in code,
// the record as named field values, and a way to act inside a modal dialog.
#include "data/tables.h"

#include <QApplication>
#include <QImage>
#include <QString>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <map>
#include <ostream>
#include <string>

QT_BEGIN_NAMESPACE
// Readable failures: texts as text, small pictures as their pixels.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QImage& image, std::ostream* os)
{
    *os << image.width() << "x" << image.height();
    if (image.width() * image.height() > 64)
        return;
    for (int y = 0; y < image.height(); ++y) {
        *os << " |";
        for (int x = 0; x < image.width(); ++x)
            *os << " " << std::hex << (image.pixel(x, y) & 0xFFFFFFu) << std::dec;
    }
}
QT_END_NAMESPACE

namespace editors_test {

// Every field of a player as name -> value (texts as their bytes' length and
// a stand-in value), so a test can say exactly which fields an editor changed.
struct FieldValues {
    std::map<std::string, int64_t> Numbers;
    std::map<std::string, std::string> Texts;

    void Byte(const char* name, uint8_t& v) { Numbers[name] = v; }
    void Integer(const char* name, int16_t& v) { Numbers[name] = v; }
    void Long(const char* name, int32_t& v) { Numbers[name] = v; }
    void Fixed(const char* name, std::string& v, int32_t) { Texts[name] = v; }
    void Text(const char* name, data::CountedString& v) { Texts[name] = v.Text; }
    template <class T>
    void Limit(const char*, T&, int64_t, int64_t)
    {
    }
    bool operator==(const FieldValues&) const = default;
};

inline FieldValues ValuesOf(const data::Player& player)
{
    FieldValues values;
    data::Fields(values, const_cast<data::Player&>(player));
    return values;
}

// The names of the fields whose values differ.
inline std::string ChangedFields(const data::Player& before, const data::Player& after)
{
    const FieldValues a = ValuesOf(before), b = ValuesOf(after);
    std::string changed;
    for (const auto& [name, value] : a.Numbers)
        if (b.Numbers.at(name) != value)
            changed += (changed.empty() ? "" : " ") + name;
    for (const auto& [name, value] : a.Texts)
        if (b.Texts.at(name) != value)
            changed += (changed.empty() ? "" : " ") + name;
    return changed;
}

// A player with every statistic and face byte inside its dialog's lists and
// distinctive bytes elsewhere.
inline data::Player SamplePlayer()
{
    data::Player p;
    p.Byte1 = 7;
    p.ClubIndex = 3;
    p.Initial = std::string("J\0", 2);
    data::SetCountedString(p.Surname, "Smith");
    p.Age = 27;
    p.Byte2 = 0xB2;
    p.Temperament = 6;
    p.NationalityIndex = 1;
    p.RaceIndex = 0;
    p.HairColourIndex = 2;
    p.ChinIndex = 3;
    p.EyesIndex = 1;
    p.HairStyleIndex = 4;
    p.MouthIndex = 2;
    p.NoseIndex = 5;
    p.BeardIndex = 1;
    p.BackgroundIndex = 6;
    p.Byte3 = 0xB3;
    p.Handling = 12;
    p.Tackling = 55;
    p.Passing = 66;
    p.Shooting = 77;
    p.Pace = 88;
    p.Position = 2;
    p.PreferredFoot = 1;
    p.Heading = 44;
    p.Strength = 33;
    p.Flair = 50;
    p.Byte4 = 0xB4;
    p.Integer1 = -2;
    p.Integer2 = 300;
    p.Integer3 = 4;
    p.Integer4 = 5;
    p.Byte5 = 0xB5;
    p.Byte6 = 0xB6;
    return p;
}

inline data::Country MakeCountry(uint8_t id, const std::string& nationality, int32_t listed = 1)
{
    data::Country c;
    c.Id = id;
    data::SetCountedString(c.Name, "Land " + std::to_string(id));
    data::SetCountedString(c.Nationality, nationality);
    c.Listed = listed;
    return c;
}

// Puts players into slots 1 to n of Players.
inline void SetPlayers(std::initializer_list<data::Player> players)
{
    data::ResetTables();
    int32_t slot = 0;
    for (const data::Player& p : players)
        data::Players[size_t(++slot)] = p;
    data::PlayerCount = slot;
}

inline void SetCountries(std::initializer_list<data::Country> countries)
{
    for (int32_t i = 1; i <= data::CountryCount; ++i)
        data::Countries[size_t(i)] = {};
    int32_t slot = 0;
    for (const data::Country& c : countries)
        data::Countries[size_t(++slot)] = c;
    data::CountryCount = slot;
}

// Turns the mouse wheel with the pointer over the widget, delivered as the
// window system delivers it: to the widget under the pointer, then to its
// parents while none takes it. Negative notches turn it towards the user
// (down a list).
inline void TurnWheel(QWidget* widget, int notches)
{
    const QPointF centre = QRectF(widget->rect()).center();
    QWheelEvent wheel(centre, widget->mapToGlobal(centre), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &wheel);
}

// Runs open (which shows a modal dialog and returns when it has closed) and,
// once the dialog is up, act with the dialog, which act should close. Returns
// whether a modal dialog came up at all.
inline bool WithModalDialog(const std::function<void()>& open, const std::function<void(QWidget*)>& act)
{
    bool seen = false;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (QWidget* dialog = QApplication::activeModalWidget(); dialog && !seen) {
            seen = true;
            timer.stop();
            act(dialog);
            // A failed check inside act may leave the dialog open.
            if (dialog->isVisible())
                dialog->close();
        }
    });
    timer.start();
    // A dialog that never comes up would leave the timer polling: stop it
    // when open returns.
    open();
    timer.stop();
    return seen;
}

}  // namespace editors_test
