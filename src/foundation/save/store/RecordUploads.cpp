#include "src/foundation/save/store/RecordUploads.h"

#include "src/foundation/backend/BackendProtocol.h"
#include "src/foundation/backend/LevelUploadPayload.h"
#include "src/foundation/backend/UploadEnvelope.h"
#include "src/foundation/backend/WebBackend.h"
#include "src/foundation/save/records/CheckpointRecord.h"
#include "src/foundation/save/records/ProgressEntry.h"
#include "src/foundation/save/records/TaskRecord.h"
#include "src/foundation/save/records/VariantRecord.h"

namespace brenloch {
namespace {

// The second step of an upload: the item with the ticket of the first.
template <class Item>
engine::Task<RequestResult> SendWithTicket(std::optional<std::string> ticket, Item item, std::string path) {
    // Coroutine arguments are passed as named objects: GCC 12 mis-copies braced temporaries into the frame.
    UploadEnvelope<Item> envelope{std::move(ticket), std::move(item)};
    const RequestResult result = co_await WebBackend::SendSigned(std::move(envelope), std::move(path), false);
    co_return result;
}

// Both steps, the ticket request carrying the payload.
template <class Payload, class Item>
engine::Task<void> TwoStepUpload(std::string_view ticketPath, Payload payload, std::string_view path,
                                 Item item) {
    const std::optional<SyncReply> reply =
        co_await WebBackend::PostAndParse(std::string(ticketPath), std::move(payload));
    if (reply) {
        co_await SendWithTicket(reply->ticket, std::move(item), std::string(path));
    }
}

}  // namespace

engine::Task<void> RecordUploads::UploadProgressEntry(ProgressEntry entry) {
    co_await TwoStepUpload(BackendProtocol::kProgressTicketPath, nullptr, BackendProtocol::kProgressPath,
                           std::move(entry));
}

engine::Task<void> RecordUploads::UploadVariantRecord(VariantRecord record) {
    co_await TwoStepUpload(BackendProtocol::kVariantTicketPath, record, BackendProtocol::kVariantPath,
                           record);
}

engine::Task<void> RecordUploads::UploadCheckpoint(CheckpointRecord record) {
    co_await TwoStepUpload(BackendProtocol::kCheckpointTicketPath, nullptr, BackendProtocol::kCheckpointPath,
                           std::move(record));
}

engine::Task<void> RecordUploads::UploadLevel(int level, CheckTextBuilder buildCheckText) {
    const std::optional<SyncReply> reply =
        co_await WebBackend::PostAndParse(std::string(BackendProtocol::kLevelTicketPath), nullptr);
    if (reply) {
        LevelUploadPayload item{buildCheckText(level, std::to_string(reply->secondNumber)), level};
        co_await SendWithTicket(reply->ticket, std::move(item), std::string(BackendProtocol::kLevelPath));
    }
}

engine::Task<void> RecordUploads::UploadTaskRecord(TaskRecord& record) {
    const std::optional<SyncReply> reply =
        co_await WebBackend::PostAndParse(std::string(BackendProtocol::kTaskTicketPath), record);
    if (reply) {
        record.serverNumber = reply->secondNumber;
        const RequestResult result =
            co_await SendWithTicket(reply->ticket, record, std::string(BackendProtocol::kTaskPath));
        record.synced = result.statusCode == BackendProtocol::kSuccessStatus;
    }
}

}  // namespace brenloch
