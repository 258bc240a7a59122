#pragma once

#include <string_view>

namespace brenloch {

// The fixed texts of the web backend's protocol: paths (relative to the base address), headers, status
// texts, reply member names and change kinds. The client and the test backend both read them from here.
struct BackendProtocol {
    // Paths.
    static constexpr std::string_view kServerTimePath = "time";
    static constexpr std::string_view kVersionPath = "version";
    static constexpr std::string_view kSignInPath = "account/sign-in";
    static constexpr std::string_view kSessionPath = "account/session";
    static constexpr std::string_view kProfilePath = "account/profile";
    static constexpr std::string_view kProgressTicketPath = "progress/ticket";
    static constexpr std::string_view kProgressPath = "progress";
    static constexpr std::string_view kLevelTicketPath = "levels/ticket";
    static constexpr std::string_view kLevelPath = "levels";
    static constexpr std::string_view kCheckpointTicketPath = "checkpoints/ticket";
    static constexpr std::string_view kCheckpointPath = "checkpoints";
    static constexpr std::string_view kVariantTicketPath = "variants/ticket";
    static constexpr std::string_view kVariantPath = "variants";
    static constexpr std::string_view kTaskTicketPath = "tasks/ticket";
    static constexpr std::string_view kTaskPath = "tasks";
    static constexpr std::string_view kResourceTicketPath = "resources/ticket";
    // The resource list's preference key doubles as its upload path.
    static constexpr std::string_view kResourcePath = "resources";

    // Headers.
    static constexpr std::string_view kAuthorizationHeader = "Authorization";
    static constexpr std::string_view kAuthorizationPrefix = "Bearer ";
    static constexpr std::string_view kTimestampHeader = "X-Timestamp";
    static constexpr std::string_view kNonceHeader = "X-Nonce";
    static constexpr std::string_view kSignatureHeader = "X-Signature";
    static constexpr std::string_view kVersionHeader = "X-App-Version";
    static constexpr std::string_view kContentTypeHeader = "Content-Type";
    static constexpr std::string_view kAcceptHeader = "Accept";
    static constexpr std::string_view kJsonMediaType = "application/json";

    // Signing: the canonical text joins method, full address, time, nonce and body hash.
    static constexpr std::string_view kMethod = "POST";
    static constexpr std::string_view kCanonicalSeparator = "\n";

    // Status texts.
    static constexpr std::string_view kSuccessStatus = "200";
    static constexpr std::string_view kGuestStatus = "guest";
    // Nothing was sent: the change belongs to an account other than the one signed in.
    static constexpr std::string_view kOtherSessionStatus = "other-session";
    // A reply whose status arrived but whose body did not arrive whole (cut off, timed out or beyond the
    // reply limit), whatever its status code said.
    static constexpr std::string_view kIncompleteStatus = "incomplete";

    // Reply members and change kinds.
    static constexpr std::string_view kSessionValidMember = "valid";
    static constexpr std::string_view kResourceChangeKind = "resource";
    static constexpr std::string_view kVariantChangeKind = "variant";
    static constexpr std::string_view kRecordChangeKind = "record";
};

}  // namespace brenloch
