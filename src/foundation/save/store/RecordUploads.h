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
// with the ticket. A failed ticket request ends the upload.
class RecordUploads {
public:
    // The check text of a level upload from the ticket's number.
    using CheckTextBuilder = std::string (*)(int level, std::string_view digits);

    static engine::Task<void> UploadProgressEntry(ProgressEntry entry);
    static engine::Task<void> UploadVariantRecord(VariantRecord record);
    static engine::Task<void> UploadCheckpoint(CheckpointRecord record);
    // The second step carries the check text built from the ticket's number rather than a record.
    static engine::Task<void> UploadLevel(int level, CheckTextBuilder buildCheckText);
    // Sets the record's server number from the ticket and its synced flag from the second step's outcome;
    // the caller keeps the record alive until the upload completes.
    static engine::Task<void> UploadTaskRecord(TaskRecord& record);
};

}  // namespace brenloch
