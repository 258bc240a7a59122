#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

namespace brenloch {

// Parses JSON text into a document that keeps its members in text order, in time linear in the text:
// members are found through an index while the text is read, not by a search of the members read so
// far. A member named twice keeps its first place and its last value. Throws nlohmann's parse_error
// for text that is not JSON.
class OrderedJsonReader {
public:
    static nlohmann::ordered_json Parse(std::string_view text);
};

}  // namespace brenloch
