#pragma once

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

#include "src/foundation/save/records/JsonRecord.h"

namespace brenloch {

// Compact JSON text written straight from the values, without building a document first: stored values
// are written often (the resource list), so this is the fast path. Numbers and texts read back as the
// document path writes them.
//
// The writer appends to a caller's text, so one buffer can serve many writes. It writes through a pointer
// into room it makes ahead in the text and cuts the text to what was written when it is done.
class JsonTextWriter {
public:
    explicit JsonTextWriter(std::string& text) : text_(text), size_(text.size()) {}
    ~JsonTextWriter() { text_.resize(size_); }
    JsonTextWriter(const JsonTextWriter&) = delete;
    JsonTextWriter& operator=(const JsonTextWriter&) = delete;

    template <class T>
    void Write(const T& value) {
        if constexpr (JsonRecord<T>) {
            WriteRecord(value);
        } else if constexpr (std::is_same_v<T, bool>) {
            Put(value ? std::string_view("true") : std::string_view("false"));
        } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
            WriteReal(value);
        } else if constexpr (std::is_integral_v<T>) {
            WriteInteger(value);
        } else if constexpr (std::is_same_v<T, std::string>) {
            WriteString(value);
        } else if constexpr (std::is_same_v<T, std::nullptr_t>) {
            Put("null");
        } else if constexpr (requires {
                                 value.has_value();
                                 *value;
                             }) {
            if (value) {
                Write(*value);
            } else {
                Put("null");
            }
        } else if constexpr (requires {
                                 value.begin();
                                 value.end();
                                 value.size();
                                 typename T::value_type;
                             } &&
                             !std::is_same_v<T, Json>) {
            WriteList(value);
        } else if constexpr (std::is_same_v<T, Json>) {
            WriteJson(value);
        } else {
            WriteJson(Json(value));
        }
    }

    // How deeply the arrays and objects written so far nest, as engine::JsonText::NestingDepth counts it
    // on the text.
    int nestingDepth() const { return maxDepth_; }

private:
    // Room for count more characters at the end of what was written.
    char* Room(std::size_t count) {
        if (text_.size() - size_ < count) {
            Grow(count);
        }
        return text_.data() + size_;
    }

    void Put(char character) {
        *Room(1) = character;
        ++size_;
    }

    void Put(std::string_view piece) {
        std::memcpy(Room(piece.size()), piece.data(), piece.size());
        size_ += piece.size();
    }

    void Open(char bracket) {
        Put(bracket);
        maxDepth_ = std::max(maxDepth_, ++depth_);
    }

    void Close(char bracket) {
        Put(bracket);
        --depth_;
    }

    // Member names are fixed ASCII texts without characters to escape.
    void WriteMemberName(std::string_view name, bool first) {
        char* out = Room(name.size() + 4);
        if (!first) {
            *out++ = ',';
        }
        *out++ = '"';
        std::memcpy(out, name.data(), name.size());
        out += name.size();
        *out++ = '"';
        *out++ = ':';
        size_ = static_cast<std::size_t>(out - text_.data());
    }

    template <class List>
    void WriteList(const List& list) {
        Open('[');
        bool first = true;
        for (const auto& element : list) {
            if (!first) {
                Put(',');
            }
            first = false;
            Write(element);
        }
        Close(']');
    }

    template <class T>
    void WriteRecord(const T& record) {
        Open('{');
        bool first = true;
        T::Members(record, [this, &first](const char* name, const auto& value, auto...) {
            WriteMemberName(name, first);
            first = false;
            Write(value);  // LooseBoolConverter writes a plain boolean
        });
        Close('}');
    }

    template <class Integer>
    void WriteInteger(Integer value) {
        constexpr std::size_t kLongest = 24;  // a 64-bit integer with its sign, and to spare
        char* out = Room(kLongest);
        size_ = static_cast<std::size_t>(std::to_chars(out, out + kLongest, value).ptr - text_.data());
    }

    // The shortest text that reads back as the same number (float or double); NaN and infinities as null.
    template <class Real>
    void WriteReal(Real value);
    void WriteString(std::string_view value);
    void WriteEscapedString(std::string_view value);
    void WriteJson(const Json& value) {
        if (value.is_null()) {
            Put("null");
        } else {
            WriteDocument(value);
        }
    }
    void WriteDocument(const Json& value);
    void Grow(std::size_t count);

    std::string& text_;
    std::size_t size_;  // characters written; the text may hold room beyond them
    int depth_ = 0;
    int maxDepth_ = 0;
};

// Compact text, as stored values are written. Returns the nesting depth of the text appended.
template <class T>
int AppendJsonText(std::string& text, const T& value) {
    JsonTextWriter writer(text);
    writer.Write(value);
    return writer.nestingDepth();
}

template <class T>
std::string ToJsonText(const T& value) {
    std::string text;
    AppendJsonText(text, value);
    return text;
}

}  // namespace brenloch
