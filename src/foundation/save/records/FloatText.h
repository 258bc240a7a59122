#pragma once

namespace brenloch {

// The text std::to_chars gives a finite float: the shortest digits that read back as the same float, in
// fixed or exponent notation, whichever is shorter (fixed on a tie). Stored values have always carried
// their floats this way. It is made from the formatting library's shortest digits, which come in about
// half the time of the standard library's conversion, and stored lists hold a float a record.
class FloatText {
public:
    // At most this many characters, as "-1.1754944e-38".
    static constexpr int kLongest = 15;

    // Writes the text of a finite value to out, which has room for kLongest characters; returns its end.
    static char* Write(float value, char* out);
};

}  // namespace brenloch
