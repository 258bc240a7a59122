/*
 * Runs each upload as a coroutine that first asks for a ticket and then sends the item in an
 * envelope with that ticket. Progress entries, variants and checkpoints share TwoStepUpload;
 * levels and task records do the steps themselves, because they need the number in the ticket
 * reply before the second request can be built. Strings and records are taken by value, so the
 * coroutine owns them across its waits; the task record is the exception, being a reference that
 * the upload writes back to.
 */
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
engine::Task<RequestResult> SendWithTicket(std::string session, std::optional<std::string> ticket, Item item,
                                           std::string path) {
    // Coroutine arguments are passed as named objects: GCC 12 mis-copies braced temporaries into the frame.
    UploadEnvelope<Item> envelope{std::move(ticket), std::move(item)};
    const RequestResult result =
        co_await WebBackend::SendSignedFor(std::move(session), std::move(envelope), std::move(path));
    co_return result;
}

// Both steps, the ticket request carrying the payload.
template <class Payload, class Item>
engine::Task<bool> TwoStepUpload(std::string session, std::string_view ticketPath, Payload payload,
                                 std::string_view path, Item item) {
    // The session is copied here because the second step needs it again. The paths are only views,
    // and the second is read after this wait, so its text must outlive the whole request.
    const std::optional<SyncReply> reply =
        co_await WebBackend::PostAndParseFor(session, std::string(ticketPath), std::move(payload));
    if (!reply) {
        co_return false;
    }
    const RequestResult result =
        co_await SendWithTicket(std::move(session), reply->ticket, std::move(item), std::string(path));
    co_return result.success;
}

}  // namespace

engine::Task<bool> RecordUploads::UploadProgressEntry(std::string session, ProgressEntry entry) {
    co_return co_await TwoStepUpload(std::move(session), BackendProtocol::kProgressTicketPath, nullptr,
                                     BackendProtocol::kProgressPath, std::move(entry));
}

engine::Task<bool> RecordUploads::UploadVariantRecord(std::string session, VariantRecord record) {
    // The record is both the ticket request's payload and the item, so it is copied rather than
    // moved.
    co_return co_await TwoStepUpload(std::move(session), BackendProtocol::kVariantTicketPath, record,
                                     BackendProtocol::kVariantPath, record);
}

engine::Task<bool> RecordUploads::UploadCheckpoint(std::string session, CheckpointRecord record) {
    co_return co_await TwoStepUpload(std::move(session), BackendProtocol::kCheckpointTicketPath, nullptr,
                                     BackendProtocol::kCheckpointPath, std::move(record));
}

engine::Task<bool> RecordUploads::UploadLevel(std::string session, int level,
                                              CheckTextBuilder buildCheckText) {
    const std::optional<SyncReply> reply = co_await WebBackend::PostAndParseFor(
        session, std::string(BackendProtocol::kLevelTicketPath), nullptr);
    if (!reply) {
        co_return false;
    }
    // The check text depends on the reply's second number, passed on as text, so it cannot be
    // built before the ticket arrives.
    LevelUploadPayload item{buildCheckText(level, std::to_string(reply->secondNumber)), level};
    const RequestResult result = co_await SendWithTicket(std::move(session), reply->ticket, std::move(item),
                                                         std::string(BackendProtocol::kLevelPath));
    co_return result.success;
}

engine::Task<void> RecordUploads::UploadTaskRecord(std::string session, TaskRecord& record) {
    const std::optional<SyncReply> reply =
        co_await WebBackend::PostAndParseFor(session, std::string(BackendProtocol::kTaskTicketPath), record);
    // Without a reply the record stays untouched, including its earlier synced flag.
    if (reply) {
        // Must come before the send, which copies the record: the backend then receives it with
        // the new number, but with the synced flag it had before this upload.
        record.serverNumber = reply->secondNumber;
        const RequestResult result = co_await SendWithTicket(std::move(session), reply->ticket, record,
                                                             std::string(BackendProtocol::kTaskPath));
        // Any status but the success one sets the flag to false, even if it was true before. The
        // task yields no value, so callers read the outcome here.
        record.synced = result.statusCode == BackendProtocol::kSuccessStatus;
    }
}

}  // namespace brenloch
