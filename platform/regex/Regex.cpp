/*
 * Compiles a PCRE2 pattern once and runs it under fixed match, depth and heap limits. Construction
 * compiles the pattern and caps its group count; the test, capture and span methods then go
 * through Run, while Replace hands the whole loop to PCRE2's own substitution. Results land in a
 * match block shared by the patterns on a thread, so offsets must be read before that thread
 * matches again.
 */
#include "platform/regex/Regex.h"

// Must come before pcre2.h: it maps the generic names to the 8-bit library, whose struct names
// Regex.h forward-declares.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <stdexcept>
#include <string>

#include "platform/regex/PatternLimitError.h"

namespace engine {
namespace {

constexpr uint32_t MaxCaptureGroups = 16;

std::string ErrorText(int code) {
    PCRE2_UCHAR buffer[256];
    pcre2_get_error_message(code, buffer, sizeof buffer);
    return reinterpret_cast<const char*>(buffer);
}

// Built on first use and then shared by every Regex, which borrows the pointer; this is why the
// destructor frees only the compiled code.
pcre2_match_context* LimitedContext() {
    static pcre2_match_context* context = [] {
        pcre2_match_context* created = pcre2_match_context_create(nullptr);
        pcre2_set_match_limit(created, Regex::MatchLimit);
        pcre2_set_depth_limit(created, Regex::DepthLimit);
        pcre2_set_heap_limit(created, Regex::HeapLimitKibibytes);
        return created;
    }();
    return context;
}

// One match block per thread, reused by every pattern so that matching allocates nothing.
class MatchData {
public:
    // One pair of offsets for the whole match plus one per group. As the constructor refuses
    // patterns with more groups, PCRE2 never returns 0 for a block too small, and Run can use 0
    // for "no match".
    MatchData() : data_(pcre2_match_data_create(MaxCaptureGroups + 1, nullptr)) {}
    ~MatchData() { pcre2_match_data_free(data_); }
    MatchData(const MatchData&) = delete;
    MatchData& operator=(const MatchData&) = delete;
    pcre2_match_data* get() const { return data_; }

private:
    pcre2_match_data* data_;
};

pcre2_match_data* ThreadMatchData() {
    thread_local MatchData data;
    return data.get();
}

}  // namespace

Regex::Regex(std::string_view pattern) : limits_(LimitedContext()) {
    int errorCode = 0;
    PCRE2_SIZE errorOffset = 0;
    code_ = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(),
                          PCRE2_UTF | PCRE2_MATCH_INVALID_UTF, &errorCode, &errorOffset, nullptr);
    if (code_ == nullptr) {
        throw std::invalid_argument("pattern " + std::string(pattern) + " does not compile at offset " +
                                    std::to_string(errorOffset) + ": " + ErrorText(errorCode));
    }
    uint32_t groups = 0;
    pcre2_pattern_info(code_, PCRE2_INFO_CAPTURECOUNT, &groups);
    if (groups > MaxCaptureGroups) {
        // The destructor does not run when a constructor throws, so the code is released here.
        pcre2_code_free(code_);
        throw std::invalid_argument("pattern " + std::string(pattern) + " has too many groups");
    }
    // Without the JIT the interpreter runs the same pattern, only slower.
    pcre2_jit_compile(code_, PCRE2_JIT_COMPLETE);
}

Regex::~Regex() {
    pcre2_code_free(code_);
}

// Returns the highest group number that took part plus one, or 0 for no match. Starting at an
// offset instead of cutting the subject lets lookbehinds and anchors still see the text before it.
int Regex::Run(std::string_view subject, std::size_t start) const {
    // A string_view may point at no storage when empty; PCRE2 wants a valid pointer.
    const char* text = subject.empty() ? "" : subject.data();
    int rc = pcre2_match(code_, reinterpret_cast<PCRE2_SPTR>(text), subject.size(), start, 0,
                         ThreadMatchData(), limits_);
    if (rc == PCRE2_ERROR_NOMATCH) {
        return 0;
    }
    if (rc < 0) {
        throw PatternLimitError(ErrorText(rc));
    }
    return rc;
}

bool Regex::IsMatch(std::string_view subject) const {
    return Run(subject) > 0;
}

std::optional<std::string> Regex::Capture(std::string_view subject, int group) const {
    int pairs = Run(subject);
    if (pairs == 0) {
        return std::nullopt;
    }
    // Trailing groups that took no part are not counted: (a)|(b) on "a" gives 2 pairs, so group 2
    // ends here. On "b" it gives 3, and group 1 is caught by the unset offset below.
    if (group >= pairs) {
        return std::string();
    }
    const PCRE2_SIZE* offsets = pcre2_get_ovector_pointer(ThreadMatchData());
    PCRE2_SIZE start = offsets[2 * group];
    PCRE2_SIZE end = offsets[2 * group + 1];
    if (start == PCRE2_UNSET) {
        return std::string();
    }
    return std::string(subject.substr(start, end - start));
}

std::vector<Regex::Span> Regex::MatchSpans(std::string_view subject) const {
    std::vector<Span> spans;
    std::size_t start = 0;
    // The end of the subject is a valid start, since an empty match can lie there: a* on "baa"
    // gives [0,0), [1,3) and [3,3), then start becomes 4 and the loop ends.
    while (start <= subject.size() && Run(subject, start) > 0) {
        const PCRE2_SIZE* offsets = pcre2_get_ovector_pointer(ThreadMatchData());
        spans.push_back({offsets[0], offsets[1]});
        // An empty match would be found again at the same place; step past it.
        start = offsets[1] > offsets[0] ? offsets[1] : offsets[1] + 1;
    }
    return spans;
}

std::vector<std::string> Regex::Matches(std::string_view subject) const {
    std::vector<std::string> matches;
    for (const Span& span : MatchSpans(subject)) {
        matches.emplace_back(subject.substr(span.begin, span.end - span.begin));
    }
    return matches;
}

std::string Regex::Replace(std::string_view subject, std::string_view replacement) const {
    const char* text = subject.empty() ? "" : subject.data();
    const char* with = replacement.empty() ? "" : replacement.data();
    // A first guess with room for the terminating zero. Replacing each a in "aaa" with "xyz"
    // starts with 7 bytes, learns that 10 are needed, and succeeds on the second pass.
    std::string out(subject.size() + replacement.size() + 1, '\0');
    for (;;) {
        PCRE2_SIZE length = out.size();
        const int rc =
            pcre2_substitute(code_, reinterpret_cast<PCRE2_SPTR>(text), subject.size(), 0,
                             PCRE2_SUBSTITUTE_GLOBAL | PCRE2_SUBSTITUTE_OVERFLOW_LENGTH, ThreadMatchData(),
                             limits_, reinterpret_cast<PCRE2_SPTR>(with), replacement.size(),
                             reinterpret_cast<PCRE2_UCHAR*>(out.data()), &length);
        if (rc == PCRE2_ERROR_NOMEMORY) {
            // The length now holds the size the result needs.
            out.resize(length);
            continue;
        }
        if (rc == PCRE2_ERROR_MATCHLIMIT || rc == PCRE2_ERROR_DEPTHLIMIT || rc == PCRE2_ERROR_HEAPLIMIT) {
            throw PatternLimitError(ErrorText(rc));
        }
        if (rc < 0) {
            throw std::invalid_argument("replacement " + std::string(replacement) + ": " + ErrorText(rc));
        }
        // On success the length leaves out the terminating zero, so this trims the buffer to the
        // text alone.
        out.resize(length);
        return out;
    }
}

}  // namespace engine
