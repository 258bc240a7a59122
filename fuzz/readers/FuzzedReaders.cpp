#include "fuzz/readers/FuzzedReaders.h"

#include <stdlib.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/animation/AnimatorController.h"
#include "platform/audio/AudioClip.h"
#include "platform/content/ContentCatalog.h"
#include "platform/core/assets/JsonText.h"
#include "platform/core/loop/Engine.h"
#include "platform/core/scene/SceneCatalog.h"
#include "platform/core/scene/SceneFileReader.h"
#include "platform/input/actions/InputActionAsset.h"
#include "platform/input/events/InputReplay.h"
#include "platform/input/legacy/InputAxesFile.h"
#include "platform/render/images/Bitmap.h"
#include "platform/text/FontAsset.h"
#include "platform/video/VideoClip.h"
#include "platform/video/decoding/VideoAudioStream.h"
#include "platform/video/decoding/VideoDecoder.h"
#include "src/foundation/backend/BackendProtocol.h"
#include "src/foundation/backend/ReplyFieldLimits.h"
#include "src/foundation/backend/ServerTimeReply.h"
#include "src/foundation/backend/SyncReply.h"
#include "src/foundation/backend/WebBackend.h"
#include "src/foundation/save/records/CheckpointRecord.h"
#include "src/foundation/save/records/LevelRecord.h"
#include "src/foundation/save/records/ProfileRecord.h"
#include "src/foundation/save/records/ProgressEntry.h"
#include "src/foundation/save/records/ResourceRecord.h"
#include "src/foundation/save/records/SavedPosition.h"
#include "src/foundation/save/records/TaskRecord.h"
#include "src/foundation/save/records/VariantRecord.h"
#include "src/foundation/version/VersionRecord.h"
#include "src/ui/account/api/AccountApi.h"

namespace brenloch::fuzz {
namespace {

using B = BackendProtocol;
using Choice = void (*)(std::string_view bytes);

// Runs the reader on the bytes; the errors by which it refuses them are no finding.
template <class Read>
void Refusing(Read&& read) {
    try {
        read();
    } catch (const std::exception&) {
    }
}

// The first byte picks one of the choices, the rest is the input it reads.
template <std::size_t N>
void Dispatch(const std::array<Choice, N>& choices, std::string_view bytes) {
    if (bytes.empty())
        return;
    choices[static_cast<unsigned char>(bytes.front()) % N](bytes.substr(1));
}

// Loads the scene text into the active scene, then drops everything it made.
void LoadScene(std::string_view text) {
    Refusing([&] { engine::SceneFileReader::LoadText(text, "fuzzed scene"); });
    engine::Engine::Get().Reset();
}

// A machine as scene files hold it: the JSON is the machine component's "fsm" field.
void LoadStateMachine(std::string_view text) {
    const engine::JsonText::Result machine = engine::JsonText::TryParse(text);
    if (!machine.value)
        return;
    const nlohmann::json scene = {
        {"objects",
         {{{"id", 1},
           {"name", "Machine"},
           {"components", {{{"type", "FsmComponent"}, {"fields", {{"fsm", *machine.value}}}}}}}}}};
    LoadScene(scene.dump());
}

void ReadAnimatorController(std::string_view text) {
    Refusing([&] { engine::AnimatorController::Parse(text, "fuzzed controller"); });
}

void ReadInputActions(std::string_view text) {
    Refusing([&] { engine::InputActionAsset::Parse(text, "fuzzed actions"); });
}

void ReadInputAxes(std::string_view text) {
    Refusing([&] { engine::InputAxesFile::Parse(text, "fuzzed axes"); });
}

void ReadReplay(std::string_view text) {
    Refusing([&] { engine::InputReplay::Parse(text, "fuzzed replay"); });
}

void ReadCatalogues(std::string_view text) {
    Refusing([&] { engine::ContentCatalog::Parse(text, "fuzzed bundle catalogue"); });
    Refusing([&] { engine::SceneCatalog::Parse(text, "fuzzed scene catalogue"); });
}

// A reply of a backend endpoint as the client reads it.
template <class Reply>
void ReadBackendReply(std::string_view text) {
    Refusing([&] { WebBackend::ParseReply<std::optional<Reply>>(text, "fuzzed"); });
}

void ReadSignInReply(std::string_view text) {
    Refusing([&] {
        if (const auto profile = WebBackend::ParseReply<std::optional<ProfileRecord>>(text, B::kSignInPath))
            ReplyFieldLimits::Check(*profile);
    });
}

void ReadBackendReplies(std::string_view bytes) {
    static constexpr std::array<Choice, 6> kEndpoints{
        ReadSignInReply,
        ReadBackendReply<ServerProfile>,
        ReadBackendReply<SyncReply>,
        ReadBackendReply<ServerTimeReply>,
        ReadBackendReply<VersionRecord>,
        ReadBackendReply<Json>,
    };
    Dispatch(kEndpoints, bytes);
}

// A reply of an account endpoint, as a success and as an error status.
template <class Reply>
void ReadAccountReply(std::string_view text) {
    AccountApi::ReadReply<Reply>(AccountReply{engine::WebRequest::Result::Success, 200, std::string(text)});
    AccountApi::ReadReply<Reply>(
        AccountReply{engine::WebRequest::Result::ProtocolError, 429, std::string(text)});
}

void ReadAccountReplies(std::string_view bytes) {
    static constexpr std::array<Choice, 4> kEndpoints{
        ReadAccountReply<RequestCodeReply>,
        ReadAccountReply<VerifyCodeReply>,
        ReadAccountReply<UserPage>,
        ReadAccountReply<LoginReply>,
    };
    Dispatch(kEndpoints, bytes);
}

// A record the save store keeps in the preferences, read back and written again.
template <class Record>
void ReadSavedRecord(std::string_view text) {
    Refusing([&] { Json(ParseJson<Record>(text)).dump(); });
}

void ReadSavedRecords(std::string_view bytes) {
    static constexpr std::array<Choice, 8> kRecords{
        ReadSavedRecord<std::optional<ProfileRecord>>,
        ReadSavedRecord<std::optional<std::vector<ProgressEntry>>>,
        ReadSavedRecord<std::optional<std::vector<LevelRecord>>>,
        ReadSavedRecord<std::optional<std::vector<CheckpointRecord>>>,
        ReadSavedRecord<std::optional<std::vector<VariantRecord>>>,
        ReadSavedRecord<std::optional<std::vector<TaskRecord>>>,
        ReadSavedRecord<std::optional<std::vector<ResourceRecord>>>,
        ReadSavedRecord<std::optional<SavedPosition>>,
    };
    Dispatch(kRecords, bytes);
}

// The media readers read files: the bytes are written into a file of a folder of the fuzzer's own, which
// goes when the run ends.
std::filesystem::path WrittenFile(std::string_view bytes, const char* name) {
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "brenloch-fuzz-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            std::abort();
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        });
        return std::filesystem::path(pattern);
    }();
    const std::filesystem::path file = folder / name;
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return file;
}

// Pictures are decoded at a small size, so the fuzzer spends its time in the readers, not in scaling.
constexpr int kDecodedSide = 32;

// Opened as a clip (its container and tracks), then decoded whole, pictures and sound, as a playing
// video is.
void ReadVideo(std::string_view bytes) {
    const auto file = WrittenFile(bytes, "fuzzed.video");
    const engine::Ref<engine::VideoClip> clip = engine::VideoClip::Open("fuzzed", file);
    if (clip != nullptr && clip->error().empty()) {
        auto sound = std::make_shared<engine::VideoAudioStream>();
        engine::VideoDecoder decoder(file, std::min(clip->width(), kDecodedSide),
                                     std::min(clip->height(), kDecodedSide), sound);
        std::vector<float> heard(4096);
        while (decoder.frames().WaitForFront()) {
            decoder.frames().Recycle(decoder.frames().Pop().rgba);
            while (sound->Read(heard) > 0) {
            }
        }
    }
    engine::Engine::Get().Reset();
}

void ReadSound(std::string_view bytes) {
    engine::AudioClip::Load(WrittenFile(bytes, "fuzzed.sound"));
    engine::Engine::Get().Reset();
}

void ReadImage(std::string_view bytes) {
    Refusing([&] { engine::Bitmap::Read(WrittenFile(bytes, "fuzzed.image")); });
}

// Loaded as a font and made to shape a line of mixed scripts, ligatures and marks in both directions.
void ReadFont(std::string_view bytes) {
    Refusing([&] {
        const auto font = engine::FontAsset::Load(WrittenFile(bytes, "fuzzed.ttf"));
        std::vector<float> advances;
        std::vector<std::uint32_t> glyphs;
        const std::u32string line = U"Fine office, A\u0301 \u0645\u0631\u062D\u0628\u0627 \u4F60\u597D\nend";
        font->AppendAdvances(line, false, advances, glyphs);
        font->AppendAdvances(line, true, advances, glyphs);
    });
}

constexpr std::array<std::pair<std::string_view, FuzzedReaders::Reader>, 15> kReaders{{
    {"scene", LoadScene},
    {"prefab", LoadScene},
    {"state-machine", LoadStateMachine},
    {"animator-controller", ReadAnimatorController},
    {"input-actions", ReadInputActions},
    {"input-axes", ReadInputAxes},
    {"replay", ReadReplay},
    {"catalogue", ReadCatalogues},
    {"backend-replies", ReadBackendReplies},
    {"account-replies", ReadAccountReplies},
    {"saved-records", ReadSavedRecords},
    {"video", ReadVideo},
    {"sound", ReadSound},
    {"image", ReadImage},
    {"font", ReadFont},
}};

}  // namespace

FuzzedReaders::Reader FuzzedReaders::Find(std::string_view name) {
    for (const auto& [known, reader] : kReaders) {
        if (known == name)
            return reader;
    }
    return nullptr;
}

std::string FuzzedReaders::Names() {
    std::string names;
    for (const auto& [name, reader] : kReaders)
        names += (names.empty() ? "" : " ") + std::string(name);
    return names;
}

}  // namespace brenloch::fuzz
