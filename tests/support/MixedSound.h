#pragma once

#include <filesystem>
#include <vector>

namespace brenloch::test {

// A stereo mix read back from the WAVE file a sound output wrote, measured as a listener would:
// loudness and pitch over a stretch of time.
class MixedSound {
public:
    // An empty sound (and a test failure) when the file cannot be read.
    static MixedSound Read(const std::filesystem::path& file);

    double seconds() const;
    // The root mean square of one channel (0 left, 1 right) from `from` to `to` seconds.
    double Rms(int channel, double from, double to) const;
    // The frequency of a tone on one channel, counted from its rising zero crossings.
    double Frequency(int channel, double from, double to) const;

private:
    std::vector<float> samples_;
    int frequency_ = 1;
};

// The root mean square of a sine of this amplitude.
double SineRms(double amplitude);

}  // namespace brenloch::test
