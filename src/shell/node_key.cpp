#include "shell/node_key.h"

#include <charconv>
#include <climits>
#include <cstring>

namespace shell {

QString NodeKey(const char* prefix, int32_t position)
{
    // Made in one go: the tree's build makes some 20,000 keys.
    char key[16];
    size_t length = std::strlen(prefix);
    if (length > 4)
        length = 4;
    std::memcpy(key, prefix, length);
    const auto end = std::to_chars(key + length, key + sizeof key, position).ptr;
    // Widened in place: quicker than a Latin-1 conversion for a few bytes.
    QString text(qsizetype(end - key), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char* c = key; c != end; ++c)
        *out++ = QChar(uchar(*c));
    return text;
}

QString KeyPrefix(const QString& key)
{
    return key.left(3);
}

int32_t KeyPosition(const QString& key)
{
    int64_t value = 0;
    // Stops at the first non-digit or once the value passes INT32_MAX, so the int64_t cannot
    // overflow; such a number gives 0, which no 1-based table holds.
    for (qsizetype i = 3; i < key.size() && key[i] >= u'0' && key[i] <= u'9' && value <= INT32_MAX; ++i)
        value = value * 10 + (key[i].unicode() - u'0');
    return value > INT32_MAX ? 0 : int32_t(value);
}

}  // namespace shell
