#pragma once

#include <string_view>

#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "src/foundation/windows/UiWindow.h"
#include "src/ui/widgets/ListenerSet.h"

namespace engine {
class Image;
class Sprite;
class TMP_Text;
}  // namespace engine

namespace brenloch {

class AccountMenu;

// Shows the stored profile's account values, again after each sign-in the account menu reports, and offers
// to delete the whole local save.
class ProfileWindow : public UiWindow {
public:
    ENGINE_REFLECTED(ProfileWindow);

    static constexpr std::string_view kNameSeparator = " ";
    static constexpr std::string_view kCountryPrefix = "From ";
    static constexpr std::string_view kCountrySuffix = ".";
    static constexpr std::string_view kGradePrefix = "Grade: ";
    static constexpr std::string_view kAvatarPrefix = "Avatar: ";
    static constexpr std::string_view kJoinedSeparator = ", joined ";
    static constexpr std::string_view kSchoolPrefix = "School: ";

    void OnEnable() override;
    void OnDisable() override;
    void Open() override;

    // Labels stay as they are without a stored profile.
    void Refresh();
    // Wipes every stored preference without asking, shows the account menu and closes.
    void DeleteAll();
    void SetAvatar(engine::Ref<engine::Sprite> sprite);

    engine::Ref<engine::TMP_Text> nameLabel;
    engine::Ref<engine::TMP_Text> secondLabel;
    engine::Ref<engine::TMP_Text> thirdLabel;
    engine::Ref<engine::TMP_Text> fourthLabel;
    engine::Ref<engine::TMP_Text> fifthLabel;
    engine::Ref<engine::Image> avatarImage;
    engine::Ref<engine::Button> deleteButton;

private:
    engine::Ref<AccountMenu> accountMenu_;
    int signedInHandler_ = 0;
    ListenerSet listeners_;
};

}  // namespace brenloch
