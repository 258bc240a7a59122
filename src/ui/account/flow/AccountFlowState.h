#pragma once

#include <string>

namespace brenloch {

// The small state of one account flow.
struct AccountFlowState {
    // 0 when the identifier panel came from the menu or the start, 1 when it came from the login panel.
    int mode = 0;
    // The code request's verification id, or the typed identifier after a rate-limit refusal.
    std::string verificationId;
    // Issued by a good code; sent with every later request of the flow.
    std::string flowToken;

    void Reset() { *this = AccountFlowState{}; }
};

}  // namespace brenloch
