/*
 * Fills a list with one cloned row per user of a page and reports clicks as events. Populate
 * destroys the old rows, binds new ones and hands the pagination to UpdatePaging, which stores the
 * page number that the previous and next buttons count from. Those buttons only ask for a page;
 * the number changes when UpdatePaging runs again.
 */
#include "src/ui/account/screens/UserListPanel.h"

#include <fmt/format.h>

#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"

namespace brenloch {
namespace {

void ShowButton(const engine::Ref<engine::Button>& button, bool shown) {
    if (button == nullptr)
        return;
    button->SetInteractable(shown);
    button->gameObject().SetActive(shown);
}

}  // namespace

void UserListPanel::Reflect(engine::TypeBuilder<UserListPanel>& type) {
    type.Inherits<MessagePanel>()
        .Field("content", &UserListPanel::content)
        .Field("rowPrefab", &UserListPanel::rowPrefab)
        .Field("addButton", &UserListPanel::addButton)
        .Field("titleText", &UserListPanel::titleText)
        .Field("previousPageButton", &UserListPanel::previousPageButton)
        .Field("nextPageButton", &UserListPanel::nextPageButton)
        .Field("pageLabelText", &UserListPanel::pageLabelText);
}
ENGINE_REFLECTION(UserListPanel);

void UserListPanel::Awake() {
    MessagePanel::Awake();
    CallOnClick(addButton, {*this, [this] { AddRequested.Invoke(); }});
    // currentPage_ is read at click time, so on page 3 the two buttons ask for 2 and 4 without
    // being bound again.
    CallOnClick(previousPageButton, {*this, [this] { PageRequested.Invoke(currentPage_ - 1); }});
    CallOnClick(nextPageButton, {*this, [this] { PageRequested.Invoke(currentPage_ + 1); }});
}

void UserListPanel::Populate(const UserPage& page) {
    ClearRows();
    // Without users, prefab or content no rows are added, yet the add button, title and paging
    // below are still updated.
    if (page.users && rowPrefab != nullptr && content != nullptr) {
        for (const UserRecord& user : *page.users) {
            const auto row = engine::Object::Instantiate(rowPrefab->gameObject(), content.get());
            row->SetActive(true);
            const auto view = row->GetComponent<UserRowView>();
            if (view == nullptr)
                continue;  // the clone already logged why
            // The callback holds a Ref instead of a bare this and tests it, so a click does
            // nothing once the panel is gone.
            view->Bind(user, [self = engine::Ref<UserListPanel>(this)](const UserRecord& chosen) {
                if (self != nullptr)
                    self->UserChosen.Invoke(chosen.userId);
            });
        }
    }
    if (addButton != nullptr)
        addButton->gameObject().SetActive(page.addAllowed);
    if (titleText != nullptr)
        titleText->SetText(page.title);
    UpdatePaging(page.pagination);
}

void UserListPanel::UpdatePaging(const std::optional<Pagination>& pagination) {
    // Missing pagination counts as page 1 of 1: both buttons are hidden and the label reads "1 /
    // 1". Page 2 of 3 shows both.
    currentPage_ = pagination ? pagination->currentPage : 1;
    const std::int32_t total = pagination ? pagination->totalPages : 1;
    ShowButton(previousPageButton, currentPage_ > 1);
    ShowButton(nextPageButton, currentPage_ < total);
    if (pageLabelText != nullptr)
        pageLabelText->SetText(fmt::format(fmt::runtime(kPageLabelFormat), currentPage_, total));
}

void UserListPanel::ClearRows() {
    if (content == nullptr)
        return;
    // Runs from the last child down, so the indexes still to visit stay right even if a destroyed
    // child leaves the list at once.
    for (int i = content->childCount() - 1; i >= 0; --i)
        engine::Object::Destroy(&content->GetChild(i).gameObject());
}

void UserListPanel::OnAfterHidden() {
    MessagePanel::OnAfterHidden();
    ClearRows();
}

}  // namespace brenloch
