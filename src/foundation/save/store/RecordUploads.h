#pragma once

#include <string>
#include <string_view>

#include "platform/core/async/Task.h"

namespace brenloch {

struct CheckpointRecord;
struct ProgressEntry;
struct TaskRecord;
struct VariantRecord;

// Uploads of single records to the backend, each in two steps: a signed ticket request, then the record
// with the ticket. A failed ticket request ends the upload. Each goes out under the session the record was
// made in, and not at all while another is signed in (WebBackend::SendSignedFor); each yields whether the
// backend accepted the record.
class RecordUploads {
public:
    // The check text of a level upload from the ticket's number.
    using CheckTextBuilder = std::string (*)(int level, std::string_view digits);

    static engine::Task<bool> UploadProgressEntry(std::string session, ProgressEntry entry);
    static engine::Task<bool> UploadVariantRecord(std::string session, VariantRecord record);
    static engine::Task<bool> UploadCheckpoint(std::string session, CheckpointRecord record);
    // The second step carries the check text built from the ticket's number rather than a record.
    static engine::Task<bool> UploadLevel(std::string session, int level, CheckTextBuilder buildCheckText);
    // Sets the record's server number from the ticket and its synced flag from the second step's outcome;
    // the caller keeps the record alive until the upload completes.
    static engine::Task<void> UploadTaskRecord(std::string session, TaskRecord& record);
};

}  // namespace brenloch
