#pragma once
// Tree keys: a three-letter prefix that names the kind of record ("fed",
// "cou", "div", "clu", "dum", "cup", "shi", "off", "pla"; "Wor" for the root
// "World") followed by the record's 1-based table position in plain decimal.
#include <QString>

#include <cstdint>

namespace shell {

QString NodeKey(const char* prefix, int32_t position);

// The first three characters of the key.
QString KeyPrefix(const QString& key);

// The number written from the fourth character on; 0 when there is none.
int32_t KeyPosition(const QString& key);

}  // namespace shell
