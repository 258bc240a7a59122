#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "src/foundation/save/records/JsonRecord.h"
#include "src/ui/account/api/AccountProtocol.h"

namespace brenloch {

// One registration option the backend offers; the client sends back its id.
struct OptionItem {
    std::string id;
    std::string label;

    template <class Self, class Visit>
    static void Members(Self& self, Visit&& visit) {
        visit(AccountProtocol::kOptionIdMember, self.id);
        visit(AccountProtocol::kOptionLabelMember, self.label);
    }
};

}  // namespace brenloch
