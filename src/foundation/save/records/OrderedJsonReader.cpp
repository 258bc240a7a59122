#include "src/foundation/save/records/OrderedJsonReader.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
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
            members()[*slot].second = std::move(value);
            return;
        }
        if (!index_.empty() || members().size() == kSearchedMembers)
            IndexMember(key_, members().size());
        members().emplace_back(std::move(key_), std::move(value));
    }

    Json Close() {
        if (!isObject_)
            return Json(std::move(elements_));
        Json object(Json::value_t::object);
        object.get_ref<Json::object_t&>() = std::move(members_);
        return object;
    }

private:
    // Small objects are searched; a larger one gets an index of its members.
    static constexpr std::size_t kSearchedMembers = 16;
    static constexpr std::uint32_t kNoSlot = ~std::uint32_t{0};

    // The members as the list they are: the object's own lookups by key search the list.
    using Members = Json::object_t::Container;
    Members& members() { return members_; }
    const Members& members() const { return members_; }

    // A place of the index: open addressing in one flat table, which a lookup reads in place, where a
    // map of nodes would fetch a node and its key from elsewhere in memory for every member named. Half
    // a hash and a slot of 32 bits each, so that twice as many places share a cache line (a text small
    // enough to read holds far fewer members than 32 bits count).
    struct Indexed {
        std::uint32_t hash = 0;
        std::uint32_t slot = kNoSlot;
    };

    static std::uint32_t HashOf(const std::string& key) {
        return static_cast<std::uint32_t>(std::hash<std::string>{}(key));
    }

    std::optional<std::size_t> SlotOf(const std::string& key) const {
        if (index_.empty()) {
            for (std::size_t i = 0; i < members().size(); ++i) {
                if (members()[i].first == key)
                    return i;
            }
            return std::nullopt;
        }
        const std::uint32_t hash = HashOf(key);
        for (std::size_t at = hash & (index_.size() - 1);; at = (at + 1) & (index_.size() - 1)) {
            const Indexed& place = index_[at];
            if (place.slot == kNoSlot)
                return std::nullopt;
            if (place.hash == hash && members()[place.slot].first == key)
                return place.slot;
        }
    }

    void IndexMember(const std::string& key, std::size_t slot) {
        // At most half full, so that a search meets a free place soon.
        if (2 * (slot + 1) > index_.size()) {
            std::vector<Indexed> former = std::move(index_);
            index_.assign(std::max<std::size_t>(4 * kSearchedMembers, 2 * former.size()), Indexed{});
            if (former.empty()) {
                for (std::size_t i = 0; i < members().size(); ++i)
                    Place({HashOf(members()[i].first), static_cast<std::uint32_t>(i)});
            }
            for (const Indexed& place : former) {
                if (place.slot != kNoSlot)
                    Place(place);
            }
        }
        Place({HashOf(key), static_cast<std::uint32_t>(slot)});
    }

    void Place(const Indexed& member) {
        std::size_t at = member.hash & (index_.size() - 1);
        while (index_[at].slot != kNoSlot)
            at = (at + 1) & (index_.size() - 1);
        index_[at] = member;
    }

    bool isObject_;
    std::string key_;
    // Built in place, so that closing the object moves the list rather than each member.
    Json::object_t members_;
    std::vector<Indexed> index_;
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
