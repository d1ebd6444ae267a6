#include "platform/code_page.h"

#include <array>
#include <unordered_map>

namespace platform {
namespace {

// 0x80 to 0x9F; the rest of the code page is Latin-1.
constexpr std::array<char16_t, 32> High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

const std::unordered_map<char16_t, uint8_t>& Reverse()
{
    static const auto map = [] {
        std::unordered_map<char16_t, uint8_t> m;
        for (size_t i = 0; i < High.size(); ++i)
            m.emplace(High[i], uint8_t(0x80 + i));
        return m;
    }();
    return map;
}

// The byte for a character, or -1.
int ByteFor(QChar c)
{
    char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    auto it = Reverse().find(u);
    return it == Reverse().end() ? -1 : it->second;
}

}  // namespace

QString FromAnsi(const std::string& bytes)
{
    // Filled in place: the tree's build converts some 20,000 names at once.
    QString text(qsizetype(bytes.size()), Qt::Uninitialized);
    QChar* out = text.data();
    for (unsigned char b : bytes)
        *out++ = QChar(b >= 0x80 && b < 0xA0 ? High[b - 0x80] : char16_t(b));
    return text;
}

std::string ToAnsi(const QString& text)
{
    std::string bytes;
    bytes.reserve(size_t(text.size()));
    for (QChar c : text) {
        int b = ByteFor(c);
        bytes.push_back(char(b < 0 ? '?' : b));
    }
    return bytes;
}

bool IsAnsiCharacter(QChar c)
{
    return ByteFor(c) >= 0;
}

}  // namespace platform
