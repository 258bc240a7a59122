/*
 * Handles one reported change according to its kind, and answers a question about a list of such
 * changes. Both functions test the same three kinds and treat any other as unknown, so a new kind
 * has to be added to each. No state is kept here; the one lasting effect is the amount written to
 * the resource bank.
 */
#include "src/foundation/save/store/ServerChangeApplier.h"

#include "src/foundation/backend/BackendProtocol.h"
#include "src/foundation/backend/RecordChange.h"
#include "src/foundation/backend/ResourceChange.h"
#include "src/foundation/backend/VariantChange.h"
#include "src/foundation/resources/ResourceBank.h"

namespace brenloch {

std::optional<ServerChange> ServerChangeApplier::Apply(const ServerChange& change) {
    if (change.kind == BackendProtocol::kResourceChangeKind) {
        const auto resource = change.payload.get<ResourceChange>();
        // With no bank present the amount is not stored, yet the change still counts as known and
        // is returned.
        if (const engine::Ref<ResourceBank> bank = ResourceBank::Instance(); bank != nullptr) {
            bank->SetAmount(resource.resourceId.value_or(""), resource.amount);
        }
        return change;
    }
    if (change.kind == BackendProtocol::kVariantChangeKind) {
        // The parsed value is dropped; the call matters for the exception a malformed payload
        // raises.
        change.payload.get<VariantChange>();
        return change;
    }
    if (change.kind == BackendProtocol::kRecordChangeKind) {
        change.payload.get<RecordChange>();
        return change;
    }
    return std::nullopt;
}

bool ServerChangeApplier::FirstChangeIsOfResource(const std::vector<std::optional<ServerChange>>& changes,
                                                  std::string_view resourceId) {
    for (const std::optional<ServerChange>& change : changes) {
        if (!change) {
            continue;
        }
        if (change->kind == BackendProtocol::kResourceChangeKind) {
            return change->payload.get<ResourceChange>().resourceId == resourceId;
        }
        if (change->kind == BackendProtocol::kVariantChangeKind ||
            change->kind == BackendProtocol::kRecordChangeKind) {
            // A known change of another kind settles the answer, even when a matching resource
            // change follows it.
            return false;
        }
    }
    return false;
}

}  // namespace brenloch
