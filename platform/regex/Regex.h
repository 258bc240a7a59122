#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct pcre2_real_code_8;
struct pcre2_real_match_context_8;

namespace engine {

// One PCRE2 pattern, compiled once (with the JIT when available) and matched with bounded work:
// a match that hits the limits throws PatternLimitError instead of running away.
// Subjects are UTF-8; invalid sequences never match a character class but do no harm.
class Regex {
public:
    explicit Regex(std::string_view pattern);
    ~Regex();
    Regex(const Regex&) = delete;
    Regex& operator=(const Regex&) = delete;

    bool IsMatch(std::string_view subject) const;
    // The text of capture group `group` of the first match; none when the pattern does not match,
    // an empty text when the group took no part.
    std::optional<std::string> Capture(std::string_view subject, int group) const;
    // Where a match lies in its subject: [begin, end) in bytes.
    struct Span {
        std::size_t begin = 0;
        std::size_t end = 0;
    };
    // All matches, left to right, each search starting where the previous match ended.
    std::vector<Span> MatchSpans(std::string_view subject) const;
    // The texts of the same matches.
    std::vector<std::string> Matches(std::string_view subject) const;
    // The subject with every match replaced by `replacement`, in which $0 stands for the match and
    // $1 to $9 (or ${n}) for its groups.
    std::string Replace(std::string_view subject, std::string_view replacement) const;

    static constexpr unsigned MatchLimit = 200000;
    static constexpr unsigned DepthLimit = 2000;
    static constexpr unsigned HeapLimitKibibytes = 4096;

private:
    int Run(std::string_view subject, std::size_t start = 0) const;

    pcre2_real_code_8* code_ = nullptr;
    pcre2_real_match_context_8* limits_ = nullptr;
};

}  // namespace engine
