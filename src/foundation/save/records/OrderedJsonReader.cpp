#include "src/foundation/save/records/OrderedJsonReader.h"

#include <iterator>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace brenloch {
namespace {

using Json = nlohmann::ordered_json;

// An object or array still open in the text.
class OpenValue {
public:
    explicit OpenValue(bool isObject) : isObject_(isObject) {}

    void SetKey(std::string key) { key_ = std::move(key); }

    void Add(Json value) {
        if (!isObject_) {
            elements_.push_back(std::move(value));
            return;
        }
        if (const std::optional<std::size_t> slot = SlotOf(key_)) {
            members_[*slot].second = std::move(value);
            return;
        }
        if (!index_.empty() || members_.size() == kSearchedMembers)
            IndexMember(key_, members_.size());
        members_.emplace_back(std::move(key_), std::move(value));
    }

    Json Close() {
        if (!isObject_)
            return Json(std::move(elements_));
        Json object(Json::value_t::object);
        object.get_ref<Json::object_t&>() = Json::object_t(std::make_move_iterator(members_.begin()),
                                                           std::make_move_iterator(members_.end()));
        return object;
    }

private:
    // Small objects are searched; a larger one gets an index of its members.
    static constexpr std::size_t kSearchedMembers = 16;

    std::optional<std::size_t> SlotOf(const std::string& key) const {
        if (index_.empty()) {
            for (std::size_t i = 0; i < members_.size(); ++i) {
                if (members_[i].first == key)
                    return i;
            }
            return std::nullopt;
        }
        const auto found = index_.find(key);
        return found != index_.end() ? std::optional(found->second) : std::nullopt;
    }

    void IndexMember(const std::string& key, std::size_t slot) {
        if (index_.empty()) {
            for (std::size_t i = 0; i < members_.size(); ++i)
                index_.emplace(members_[i].first, i);
        }
        index_.emplace(key, slot);
    }

    bool isObject_;
    std::string key_;
    std::vector<std::pair<std::string, Json>> members_;
    std::unordered_map<std::string, std::size_t> index_;
    std::vector<Json> elements_;
};

// The parser's events build the document from the innermost open value outwards.
class DocumentBuilder {
public:
    Json Take() { return std::move(document_); }

    bool null() { return Add(Json(nullptr)); }
    bool boolean(bool value) { return Add(Json(value)); }
    bool number_integer(Json::number_integer_t value) { return Add(Json(value)); }
    bool number_unsigned(Json::number_unsigned_t value) { return Add(Json(value)); }
    bool number_float(Json::number_float_t value, const Json::string_t&) { return Add(Json(value)); }
    bool string(Json::string_t& value) { return Add(Json(std::move(value))); }
    bool binary(Json::binary_t& value) { return Add(Json::binary(std::move(value))); }
    bool start_object(std::size_t) {
        open_.emplace_back(true);
        return true;
    }
    bool key(Json::string_t& name) {
        open_.back().SetKey(std::move(name));
        return true;
    }
    bool end_object() { return CloseInnermost(); }
    bool start_array(std::size_t) {
        open_.emplace_back(false);
        return true;
    }
    bool end_array() { return CloseInnermost(); }
    // The parser's own exception type, as nlohmann::ordered_json::parse throws it.
    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception& error) {
        throw error;
    }

private:
    bool Add(Json value) {
        if (open_.empty())
            document_ = std::move(value);
        else
            open_.back().Add(std::move(value));
        return true;
    }

    bool CloseInnermost() {
        Json closed = open_.back().Close();
        open_.pop_back();
        return Add(std::move(closed));
    }

    std::vector<OpenValue> open_;
    Json document_;
};

}  // namespace

Json OrderedJsonReader::Parse(std::string_view text) {
    DocumentBuilder builder;
    Json::sax_parse(text, &builder);
    return builder.Take();
}

}  // namespace brenloch
