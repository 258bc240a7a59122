#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/object/MulticastEvent.h"
#include "platform/core/object/Ref.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/text/TMP_Text.h"
#include "platform/ui/controls/Button.h"
#include "src/ui/account/api/Pagination.h"
#include "src/ui/account/api/UserPage.h"
#include "src/ui/account/panels/MessagePanel.h"
#include "src/ui/account/screens/UserRowView.h"

namespace brenloch {

// The users of a verified identifier, one row each, with paging and an add button. Its rows are emptied
// once it is hidden.
class UserListPanel : public MessagePanel {
public:
    ENGINE_REFLECTED(UserListPanel);

    // The current page, then the total pages.
    static constexpr std::string_view kPageLabelFormat = "{} / {}";

    void Awake() override;

    void Populate(const UserPage& page);
    void UpdatePaging(const std::optional<Pagination>& pagination);
    void ClearRows();

    std::int32_t currentPage() const { return currentPage_; }

    engine::Ref<engine::Transform> content;
    engine::Ref<UserRowView> rowPrefab;
    engine::Ref<engine::Button> addButton;
    engine::Ref<engine::TMP_Text> titleText;
    engine::Ref<engine::Button> previousPageButton;
    engine::Ref<engine::Button> nextPageButton;
    engine::Ref<engine::TMP_Text> pageLabelText;

    engine::MulticastEvent<std::string> UserChosen;
    engine::MulticastEvent<> AddRequested;
    engine::MulticastEvent<std::int32_t> PageRequested;

protected:
    void OnAfterHidden() override;

private:
    std::int32_t currentPage_ = 1;
};

}  // namespace brenloch
