// SaveStore.Save of 1,000 resource records (JSON, AES, Base64, preference write) against bare AES
// encryption of the same JSON bytes. Target: ratio <= 2.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "platform/core/app/Settings.h"
#include "src/foundation/save/SaveStore.h"
#include "src/foundation/save/crypto/AesCipher.h"
#include "src/foundation/save/records/JsonTextWriter.h"
#include "src/foundation/settings/GameSettings.h"

namespace {

using brenloch::ResourceRecord;

const char* kKey = "bench-key-0123456789abcdef-32byt";
const char* kIv = "bench-iv-16bytes";

std::vector<ResourceRecord> Records() {
    std::vector<ResourceRecord> records;
    for (int i = 0; i < 1000; ++i) {
        records.push_back({"resource-" + std::to_string(i), nullptr, static_cast<float>(i) * 1.5f});
    }
    return records;
}

void InstallSettings() {
    nlohmann::json settings{{brenloch::GameSettings::kSaveKeySetting, kKey},
                            {brenloch::GameSettings::kSaveIvSetting, kIv}};
    for (int level = 1; level <= 8; ++level) {
        settings[brenloch::GameSettings::kCheckTemplateSettingPrefix + std::to_string(level)] =
            std::string(40, 'a');
    }
    engine::Settings::SetCurrent(engine::Settings::Parse(settings.dump(), "bench settings"));
}

// The reference: the JSON text Save writes for the same records, encrypted whole by the cipher Save uses
// (AES-256-CBC with the same key and IV, a fresh cipher a call).
void BM_BareAes(benchmark::State& state) {
    const std::string json = brenloch::ToJsonText(Records());
    const brenloch::AesCipher cipher(kKey, kIv);
    for (auto _ : state) {
        benchmark::DoNotOptimize(cipher.Encrypt(json));
    }
}

void BM_SaveStoreSave(benchmark::State& state) {
    InstallSettings();
    const auto records = Records();
    for (auto _ : state) {
        brenloch::SaveStore::Save(brenloch::SaveKeys::kResources, records);
    }
}

BENCHMARK(BM_BareAes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveStoreSave)->Unit(benchmark::kMicrosecond);

// Prints the ratio of the two after the runs.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            (run.benchmark_name() == "BM_BareAes" ? aes_ : save_) = run.GetAdjustedRealTime();
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        if (aes_ > 0.0) {
            std::printf("SaveStore.Save / bare AES = %.2f (target <= 2)\n", save_ / aes_);
        }
    }

private:
    double aes_ = 0.0;
    double save_ = 0.0;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
