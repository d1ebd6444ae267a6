#pragma once
// The name of a field inside the lists of its record, as messages give it:
// "Entries(3).Text1". A visitor of Fields(io, record) keeps the path of list
// elements it is in through Element().
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace data {

class FieldPath {
public:
    struct ElementScope {
        FieldPath* Owner;
        ~ElementScope() { Owner->Path.pop_back(); }
    };
    // list is one of the string literals of the Fields descriptions.
    ElementScope Element(const char* list, int32_t index)
    {
        Path.emplace_back(list, index);
        return ElementScope{this};
    }

    std::string FieldName(const char* field) const
    {
        std::string name;
        for (const auto& [list, index] : Path)
            name += std::string(list) + "(" + std::to_string(index) + ").";
        return name + field;
    }

private:
    std::vector<std::pair<const char*, int32_t>> Path;
};

}  // namespace data
