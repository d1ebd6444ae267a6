#pragma once
// Two visitors over a record's Fields(io, record) description, for the
// end-to-end suite's helper: one lists every field as a name and a printable
// value, one sets a field named on the command line. A name that repeats
// within a record (the bytes of a block, the longs of a tail) is numbered
// from its second occurrence on: "Block1", "Block1#2", ...
#include "data/counted_string.h"
#include "data/field_path.h"

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace e2e {

// A text's bytes as lower-case hex, two digits a byte.
inline std::string Hex(const std::string& bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char c : bytes) {
        hex += digits[c >> 4];
        hex += digits[c & 15];
    }
    return hex;
}

// The bytes of a hex text; throws std::invalid_argument on a malformed one.
inline std::string Unhex(const std::string& hex)
{
    auto digit = [&](char c) {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        throw std::invalid_argument("not hex: " + hex);
    };
    if (hex.size() % 2 != 0)
        throw std::invalid_argument("not hex: " + hex);
    std::string bytes;
    for (size_t i = 0; i < hex.size(); i += 2)
        bytes += char(digit(hex[i]) * 16 + digit(hex[i + 1]));
    return bytes;
}

struct Field {
    std::string Name;
    std::string Value;  // a number in decimal, or the hex of a text's bytes
    bool IsText = false;
};

// Names each field as the data layer does, numbering repeats ("Block1#2").
class NamedVisitor : public data::FieldPath {
protected:
    std::string NameOf(const char* field)
    {
        std::string name = FieldName(field);
        int seen = ++Seen[name];
        return seen == 1 ? name : name + "#" + std::to_string(seen);
    }

private:
    std::map<std::string, int> Seen;
};

class FieldLister : public NamedVisitor {
public:
    std::vector<Field> Fields;

    void Byte(const char* f, uint8_t v) { Number(f, v); }
    void Integer(const char* f, int16_t v) { Number(f, v); }
    void Long(const char* f, int32_t v) { Number(f, v); }
    void Fixed(const char* f, const std::string& v, int32_t) { Fields.push_back({NameOf(f), Hex(v), true}); }
    void Text(const char* f, const data::CountedString& v) { Fields.push_back({NameOf(f), Hex(v.Text), true}); }
    template <class T>
    void Count(const char* f, T v, int64_t, int64_t)
    {
        Number(f, v);
    }

private:
    void Number(const char* f, int64_t v) { Fields.push_back({NameOf(f), std::to_string(v), false}); }
};

// Sets the field called Target to Value (decimal for a number, hex for a
// text); Found tells whether the record has such a field.
class FieldSetter : public NamedVisitor {
public:
    FieldSetter(std::string target, std::string value) : Target(std::move(target)), Value(std::move(value)) {}

    bool Found = false;

    void Byte(const char* f, uint8_t& v) { Number(f, v, 0, 255); }
    void Integer(const char* f, int16_t& v) { Number(f, v, INT16_MIN, INT16_MAX); }
    void Long(const char* f, int32_t& v) { Number(f, v, INT32_MIN, INT32_MAX); }
    void Fixed(const char* f, std::string& v, int32_t)
    {
        if (Matches(f))
            v = Unhex(Value);
    }
    void Text(const char* f, data::CountedString& v)
    {
        if (Matches(f))
            data::SetCountedString(v, Unhex(Value));
    }
    template <class T>
    void Count(const char* f, T&, int64_t, int64_t)
    {
        if (Matches(f))
            throw std::invalid_argument(std::string("a list count cannot be set: ") + f);
    }

private:
    bool Matches(const char* f)
    {
        bool match = NameOf(f) == Target;
        Found = Found || match;
        return match;
    }
    template <class T>
    void Number(const char* f, T& v, int64_t min, int64_t max)
    {
        if (!Matches(f))
            return;
        size_t used = 0;
        long long n = std::stoll(Value, &used, 10);
        if (used != Value.size() || n < min || n > max)
            throw std::invalid_argument("not a value for " + Target + ": " + Value);
        v = T(n);
    }

    std::string Target, Value;
};

}  // namespace e2e
