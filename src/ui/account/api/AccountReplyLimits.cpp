/*
 * Rejects account replies whose ids, tokens or names exceed the shared field limits, before the
 * screens get them. AccountApi::ReadReply picks the overload by reply type right after parsing and
 * turns an exception from it into the generic error.
 */
#include "src/ui/account/api/AccountReplyLimits.h"

#include "src/foundation/backend/ReplyFieldLimits.h"
#include "src/ui/account/api/LoginReply.h"
#include "src/ui/account/api/RequestCodeReply.h"
#include "src/ui/account/api/UserPage.h"
#include "src/ui/account/api/VerifyCodeReply.h"

namespace brenloch {
namespace {

using P = AccountProtocol;
using L = ReplyFieldLimits;

void CheckNames(const std::string& firstName, const std::string& lastName) {
    L::CheckText(P::kFirstTextMember, firstName);
    L::CheckText(P::kSecondTextMember, lastName);
}

}  // namespace

void AccountReplyLimits::Check(const RequestCodeReply& reply) {
    L::CheckText(P::kVerificationIdMember, reply.verificationId);
}

void AccountReplyLimits::Check(const VerifyCodeReply& reply) {
    // The cast selects the UserPage overload; without it this function would call itself without
    // end.
    Check(static_cast<const UserPage&>(reply));
    L::CheckText(P::kFlowTokenMember, reply.flowToken);
    for (const OptionItem& option : reply.options) {
        L::CheckText(P::kOptionIdMember, option.id);
    }
}

void AccountReplyLimits::Check(const UserPage& page) {
    // A reply without a list is accepted and leaves nothing to check.
    if (!page.users) {
        return;
    }
    for (const UserRecord& user : *page.users) {
        L::CheckText(P::kUserIdMember, user.userId);
        CheckNames(user.firstName, user.lastName);
    }
}

void AccountReplyLimits::Check(const LoginReply& reply) {
    if (reply.user) {
        CheckNames(reply.user->firstName, reply.user->lastName);
    }
}

}  // namespace brenloch
