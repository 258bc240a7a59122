#pragma once

namespace brenloch {

struct LoginReply;
struct RequestCodeReply;
struct UserPage;
struct VerifyCodeReply;

// The field limits of the account replies: the ids and tokens the client sends back and the names it
// shows. Each check throws std::invalid_argument naming the member beyond its limit.
class AccountReplyLimits {
public:
    static void Check(const RequestCodeReply& reply);
    static void Check(const VerifyCodeReply& reply);
    static void Check(const UserPage& page);
    static void Check(const LoginReply& reply);
};

}  // namespace brenloch
