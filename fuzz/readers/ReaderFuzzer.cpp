// One libFuzzer program for every reader of outside input: the environment variable
// BRENLOCH_FUZZ_READER names the reader a run feeds (see FuzzedReaders). Whatever the bytes, a reader
// may refuse them with an error, never crash, leak or trip a sanitizer.
#include <spdlog/spdlog.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "fuzz/readers/FuzzedReaders.h"
#include "platform/core/app/Debug.h"

extern "C" void BrenlochRegisterTypes();

namespace {

brenloch::fuzz::FuzzedReaders::Reader chosen = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* name = std::getenv("BRENLOCH_FUZZ_READER");
    chosen = brenloch::fuzz::FuzzedReaders::Find(name != nullptr ? name : "");
    if (chosen == nullptr) {
        std::fprintf(stderr, "reader_fuzzer: BRENLOCH_FUZZ_READER must name one of: %s\n",
                     brenloch::fuzz::FuzzedReaders::Names().c_str());
        std::exit(2);
    }
    // The readers log what they refuse; the console would only slow the run down.
    engine::Debug::Log("fuzzing a reader");
    spdlog::get("engine")->set_level(spdlog::level::off);
    BrenlochRegisterTypes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    chosen(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
