/*
 * Builds the account screens in code, without a scene file, as a tree of objects under one root.
 * The helpers each create a named child and return the component they put on it, and the Build
 * methods use them to fill in the references of each window and panel. The constructor runs those
 * methods, passes the finished panels to the presenter and switches the root on last. Until then
 * the whole tree is inactive, so no component becomes active while its references are still empty.
 */
#include "tests/src/ui/account/AccountScreens.h"

#include "platform/text/TextMeshProUGUI.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/canvas/Image.h"
#include "src/ui/GameUiTypes.h"

namespace brenloch::test {
namespace {

// The parent and the active flag are set before the caller adds a component, so each component
// lands on an object that already sits under the inactive root. The local handle ends with this
// call, and the returned reference relies on the object living on in the tree.
engine::GameObject& Child(const std::string& name, engine::GameObject& parent, bool active = true) {
    auto object = engine::GameObject::Create(name);
    object->transform().SetParent(&parent.transform(), false);
    object->SetActive(active);
    return *object;
}

engine::Ref<engine::TMP_Text> MakeText(const std::string& name, engine::GameObject& parent) {
    return Child(name, parent).AddComponent<engine::TextMeshProUGUI>();
}

engine::Ref<engine::Button> MakeButton(const std::string& name, engine::GameObject& parent) {
    return Child(name, parent).AddComponent<engine::Button>();
}

// The field's text component sits on a child object named after the field, so "Identifier Input"
// gets a child called "Identifier Input Text".
engine::Ref<engine::TMP_InputField> MakeInput(const std::string& name, engine::GameObject& parent) {
    engine::GameObject& object = Child(name, parent);
    auto field = object.AddComponent<engine::TMP_InputField>();
    field->SetTextComponent(MakeText(name + " Text", object));
    return field;
}

// W needs a windowName that can be set from a string. It gets the same name as the object, so a
// lookup by either name leads to the same window. The canvas group is added first, so it is
// already on the object when the window component arrives. Unlike a panel, the object's own active
// flag is on.
template <class W>
engine::Ref<W> MakeWindow(const std::string& name, engine::GameObject& parent) {
    engine::GameObject& object = Child(name, parent);
    object.AddComponent<engine::CanvasGroup>();
    auto window = object.AddComponent<W>();
    window->windowName = name;
    return window;
}

// A hidden panel: inactive until it is first shown.
template <class P>
engine::Ref<P> MakePanel(const std::string& name, engine::GameObject& parent) {
    // Only the panel object is switched off. The message text below it keeps its own flag on, so
    // it appears together with the panel.
    auto panel = Child(name, parent, false).AddComponent<P>();
    panel->messageText = MakeText(name + " Message", panel->gameObject());
    return panel;
}

}  // namespace

// The order matters: the root is made and switched off, the Build methods fill the members, the
// presenter copies them, and the root is switched on.
AccountScreens::AccountScreens() {
    // Rows are cloned from their prefab by type name.
    RegisterGameUiTypes();
    root = engine::GameObject::Create("Account");
    // Switched off before any child exists, so that everything added below stays inactive during
    // the wiring.
    root->SetActive(false);
    BuildWindows();
    BuildCodePanels();
    BuildUserPanels();
    BuildFormPanels();
    presenter = Child("Presenter", *root).AddComponent<AppFlowPresenter>();
    busy = &Child("Busy", *root, false);
    // These assignments copy the references as they are now, so they have to come after all four
    // Build methods. Moved further up, they would hand the presenter empty panels.
    presenter->accountMenu = menu;
    presenter->identifierPanel = identifier;
    presenter->verificationPanel = verification;
    presenter->registrationPanel = registration;
    presenter->userListPanel = userList;
    presenter->newUserPanel = newUser;
    presenter->loginPanel = login;
    presenter->welcomePanel = welcome;
    presenter->confirmPanel = confirm;
    presenter->busyIndicator = busy;
    // This activates every object whose own flag is on, now that the wiring is complete. Those
    // created with a false flag, such as the panels, the busy indicator and the row prefab, stay
    // off.
    root->SetActive(true);
}

// Sibling order follows the order of creation here: start screen, toast, menu, profile window.
// Moving a block therefore also changes what is drawn over what.
void AccountScreens::BuildWindows() {
    manager = Child("Panels", *root).AddComponent<PanelManager>();
    // The name comes from the menu's own constant, so the screen is registered under the name that
    // the menu's code uses for it.
    start = MakeWindow<StartScreen>(std::string(AccountMenu::kStartScreenName), *root);
    start->accountButton = MakeButton("Account Button", start->gameObject());
    start->playButton = MakeButton("Play Button", start->gameObject());
    // The status text is a child of this hidden object, so switching the one object on or off
    // shows or hides both.
    start->statusObject = &Child("Status", start->gameObject(), false);
    start->statusText = MakeText("Status Text", *start->statusObject);
    start->progressView = Child("Progress", start->gameObject(), false).AddComponent<DownloadProgressView>();
    // The start screen knows the profile window by name and not by reference. The same constant
    // names the window built further down, so the two cannot drift apart.
    start->profileWindowName = kProfileWindowName;
    toast = MakeWindow<ToastPopup>("Toast", *root);
    toast->messageText = MakeText("Toast Text", toast->gameObject());
    // The start screen holds the toast directly. The toast is not in the manager's list of panels
    // below.
    start->toast = toast;
    // Authored above the start screen: a later sibling.
    menu = MakeWindow<AccountMenu>(std::string(AccountMenu::kPanelName), *root);
    menu->guestButton = MakeButton("Guest Button", menu->gameObject());
    menu->signInButton = MakeButton("Sign-in Button", menu->gameObject());
    menu->messageText = MakeText("Menu Text", menu->gameObject());
    profile = MakeWindow<ProfileWindow>(kProfileWindowName, *root);
    profile->nameLabel = MakeText("Profile Name", profile->gameObject());
    profile->secondLabel = MakeText("Profile Country", profile->gameObject());
    profile->thirdLabel = MakeText("Profile Grade", profile->gameObject());
    profile->fourthLabel = MakeText("Profile Avatar", profile->gameObject());
    profile->fifthLabel = MakeText("Profile School", profile->gameObject());
    profile->deleteButton = MakeButton("Profile Delete", profile->gameObject());
    // Set last, because the list copies the three references and they must have been assigned by
    // then.
    manager->panels = {menu, start, profile};
}

// Builds the panel that takes an identifier and the one that takes the code, the latter with one
// input for each digit.
void AccountScreens::BuildCodePanels() {
    identifier = MakePanel<IdentifierPanel>("Identifier", *root);
    identifier->identifierInput = MakeInput("Identifier Input", identifier->gameObject());
    identifier->submitButton = MakeButton("Identifier Submit", identifier->gameObject());
    identifier->backButton = MakeButton("Identifier Back", identifier->gameObject());

    verification = MakePanel<VerificationPanel>("Verification", *root);
    engine::GameObject& row = Child("Code Row", verification->gameObject());
    verification->codeEntry = row.AddComponent<CodeEntryPanel>();
    // Fields are added in the order of the digits, so the index in the list equals the number in
    // the name: "Digit 0" is fields[0], and the last is kCodeLength - 1.
    for (int i = 0; i < kCodeLength; ++i)
        verification->codeEntry->fields.push_back(MakeInput("Digit " + std::to_string(i), row));
    verification->submitButton = MakeButton("Verification Submit", verification->gameObject());
    verification->resendButton = MakeButton("Resend", verification->gameObject());
    verification->backButton = MakeButton("Verification Back", verification->gameObject());
    verification->countdownText = MakeText("Countdown", verification->gameObject());
    verification->counterText = MakeText("Counter", verification->gameObject());
}

// Builds the user list with its row template, and the panels for a new user, the welcome and the
// confirmation.
void AccountScreens::BuildUserPanels() {
    userList = MakePanel<UserListPanel>("User List", *root);
    // An empty holder for the rows. The template below is a child of the root instead, so it does
    // not count among the holder's children.
    userList->content = &Child("Rows", userList->gameObject()).transform();
    // Inactive, so the template itself does not show up as a row on screen.
    engine::GameObject& prefab = Child("Row Prefab", *root, false);
    auto row = prefab.AddComponent<UserRowView>();
    // The button sits on the same object as the row view, so the row as a whole is what gets
    // clicked. The three texts are children of it.
    row->selectButton = prefab.AddComponent<engine::Button>();
    row->nameText = MakeText("Name", prefab);
    row->initialText = MakeText("Initial", prefab);
    row->secondLineText = MakeText("Second Line", prefab);
    // Handed over once the button and texts are set, so that rows are cloned from a complete
    // template.
    userList->rowPrefab = row;
    userList->addButton = MakeButton("Add", userList->gameObject());
    userList->titleText = MakeText("Title", userList->gameObject());
    userList->previousPageButton = MakeButton("Previous", userList->gameObject());
    userList->nextPageButton = MakeButton("Next", userList->gameObject());
    userList->pageLabelText = MakeText("Page", userList->gameObject());

    newUser = MakePanel<NewUserPanel>("New User", *root);
    newUser->firstInput = MakeInput("New First", newUser->gameObject());
    newUser->secondInput = MakeInput("New Second", newUser->gameObject());
    newUser->numberInput = MakeInput("New Number", newUser->gameObject());
    newUser->submitButton = MakeButton("New Submit", newUser->gameObject());
    newUser->backButton = MakeButton("New Back", newUser->gameObject());

    welcome = MakePanel<WelcomePanel>("Welcome", *root);
    welcome->firstNameField = MakeInput("Welcome First", welcome->gameObject());
    welcome->secondNameField = MakeInput("Welcome Second", welcome->gameObject());
    welcome->continueButton = MakeButton("Continue", welcome->gameObject());

    confirm = MakePanel<ConfirmPanel>("Confirm", *root);
    confirm->questionText = MakeText("Question", confirm->gameObject());
    confirm->yesButton = MakeButton("Yes", confirm->gameObject());
    confirm->noButton = MakeButton("No", confirm->gameObject());
}

// Builds the registration form with its option tabs, and the login form.
void AccountScreens::BuildFormPanels() {
    registration = MakePanel<RegistrationPanel>("Registration", *root);
    registration->firstInput = MakeInput("Reg First", registration->gameObject());
    registration->secondInput = MakeInput("Reg Second", registration->gameObject());
    registration->thirdInput = MakeInput("Reg Third", registration->gameObject());
    registration->fourthInput = MakeInput("Reg Fourth", registration->gameObject());
    registration->numberInput = MakeInput("Reg Number", registration->gameObject());
    registration->submitButton = MakeButton("Reg Submit", registration->gameObject());
    // Starts hidden, like the login hint below, so a test can tell whether the panel has switched
    // it on.
    registration->modeObject = &Child("Mode", registration->gameObject(), false);
    engine::GameObject& tabs = Child("Options", registration->gameObject());
    registration->optionSelector = tabs.AddComponent<TabSelector>();
    // Makes three tabs. For i = 1, "Option 1" is a button under Options with a child "Indicator
    // 1", and the image used as the tab's graphic is on the button's own object.
    for (int i = 0; i < 3; ++i) {
        TabEntry entry;
        entry.button = MakeButton("Option " + std::to_string(i), tabs);
        entry.indicator = &Child("Indicator " + std::to_string(i), entry.button->gameObject());
        entry.graphic = entry.button->gameObject().AddComponent<engine::Image>();
        // The list stores a copy of the entry, so all three references have to be set before this
        // line.
        registration->optionSelector->entries.push_back(entry);
    }

    login = MakePanel<LoginPanel>("Login", *root);
    login->userNameInput = MakeInput("User Name", login->gameObject());
    login->passwordInput = MakeInput("Password", login->gameObject());
    login->submitButton = MakeButton("Login Submit", login->gameObject());
    login->codeSignInButton = MakeButton("Code Sign-in", login->gameObject());
    login->backButton = MakeButton("Login Back", login->gameObject());
    login->hintObject = &Child("Hint", login->gameObject(), false);
}

}  // namespace brenloch::test
