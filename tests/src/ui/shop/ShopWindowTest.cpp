/*
 * Drives the shop window through its rows' buy buttons and through the variant selector, then
 * compares the row texts, the bank balance and the save records. The fixture builds the window,
 * manager, bank and selector in code and runs one frame to start them. A test opens the shop and
 * fills it from a selector before it clicks a row. A click reaches the purchase, which changes the
 * bank, the selector's entries and the rows; the tests read these straight away, with no frame in
 * between.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/object/GameObject.h"
#include "platform/ui/canvas/Image.h"
#include "platform/ui/canvas/Sprite.h"
#include "platform/ui/canvas/Text.h"
#include "platform/ui/controls/Button.h"
#include "src/foundation/resources/ResourceKinds.h"
#include "src/foundation/save/SaveStore.h"
#include "src/foundation/windows/WindowManager.h"
#include "src/level/variants/VariantSelector.h"
#include "src/ui/GameUiTypes.h"
#include "src/ui/shop/ShopItemView.h"
#include "src/ui/shop/ShopWindow.h"
#include "tests/src/foundation/windows/WindowScene.h"
#include "tests/src/ui/shop/ShopBank.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/foundation/SaveStoreSandbox.h"

namespace brenloch {
namespace {

using test::window_scene::MakeComponent;
using test::window_scene::MakeWindow;

// One catalogue line, turned into a variant entry by the fixture. It is unpacked with structured
// bindings in two places, so a new or reordered field has to be matched there.
struct ShopTestVariant {
    std::string id;
    std::string currencyId;
    int price;
};

// The standard catalogue: A is the first (owned and selected on a fresh save), B costs coins, C gems and
// D a currency the shop has no sprite for.
const std::vector<ShopTestVariant> kShopTestCatalogue = {
    {"A", std::string(ResourceKinds::kMainCurrencyId), 0},
    {"B", std::string(ResourceKinds::kMainCurrencyId), 5},
    {"C", std::string(ResourceKinds::kSecondCurrencyId), 3},
    {"D", "keys", 7},
};

// A window manager with the shop under its name, a row template, a bank of 10 coins and 2 gems and a
// variant selector on a fresh save.
class ShopWindowTest : public testing::Test {
protected:
    ShopWindowTest() {
        // Rows are copied from a template, which needs the game's component types.
        RegisterGameUiTypes();
        // The shop is made before the manager, whose window list takes this reference. The
        // template and the list parent are set while the window is being configured, ahead of the
        // first frame.
        shop = MakeWindow<ShopWindow>("Shop", [this](ShopWindow& made) {
            made.entryPrefab = MakeRowTemplate();
            made.listParent = &engine::GameObject::Create("List")->transform();
        });
        MakeComponent<WindowManager>("Windows", [this](WindowManager& manager) {
            manager.windows = {shop};
            // Every HUD slot gets an object of its own, so none is left empty when the manager
            // starts.
            for (auto& hud : manager.hudObjects)
                hud = engine::GameObject::Create("Hud");
        });
        // The amounts are picked against the catalogue: 10 coins pay for B at 5 and leave 5, while
        // 2 gems are one short of C at 3.
        bank = test::shop::MakeShopBank(10.0f, 2.0f);
        selector = MakeSelector(kShopTestCatalogue);
        world.Step();
    }

    // The images and the label hang below the row object, so a copy of the row brings its own set.
    // Were they outside it, the copies would write to the same label and show the same price.
    engine::Ref<ShopItemView> MakeRowTemplate() {
        auto row = engine::GameObject::Create("Row");
        auto view = row->AddComponent<ShopItemView>();
        view->iconImage = RowPart<engine::Image>(*row, "Icon");
        view->priceLabel = RowPart<engine::Text>(*row, "Price");
        view->currencyImage = RowPart<engine::Image>(*row, "Currency");
        // The image starts with a sprite that belongs to no currency, so a test can tell a row
        // that set its sprite from one that left it alone.
        view->currencyImage->SetSprite(previousSprite.get());
        view->mainCurrencySprite = coinSprite.get();
        view->secondCurrencySprite = gemSprite.get();
        view->selectionMark = RowPart<engine::Image>(*row, "Mark");
        view->buyButton = row->AddComponent<engine::Button>();
        return view;
    }

    template <class T>
    static engine::Ref<T> RowPart(engine::GameObject& row, const std::string& name) {
        auto part = engine::GameObject::Create(name);
        part->transform().SetParent(&row.transform());
        return part->AddComponent<T>();
    }

    engine::Ref<VariantSelector> MakeSelector(const std::vector<ShopTestVariant>& catalogue) {
        return MakeComponent<VariantSelector>("Variants", [&](VariantSelector& made) {
            for (const auto& [id, currencyId, price] : catalogue) {
                // The entry gets a plain pointer, so the fixture keeps the sprite alive in this
                // list. Further selectors append to it: index i matches row i only for the
                // catalogue built in the constructor.
                icons.push_back(engine::Sprite::Create("icon " + id));
                made.entries.push_back(VariantEntry{.id = id,
                                                    .variantObject = engine::GameObject::Create("Look " + id),
                                                    .icon = icons.back().get(),
                                                    .currencyId = currencyId,
                                                    .price = price});
            }
        });
    }

    // The order matters, because a closed shop ignores Populate and would stay without rows.
    void OpenAndPopulate() {
        shop->Open();
        shop->Populate(*selector);
    }
    // Runs the button's listeners directly, without pointer input or a frame. A row that does not
    // exist throws from at() instead of reading past the list.
    void Click(std::size_t row) { shop->views().at(row)->buyButton->onClick().Invoke(); }
    float Coins() const { return bank->GetAmount(ResourceKinds::kMainCurrencyId); }

    // Each row as "label mark", the mark 1 while the row shows the selected variant.
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (const auto& view : shop->views())
            rows.push_back(view->priceLabel->text() + (view->selectionMark->enabled() ? " 1" : " 0"));
        return rows;
    }
    // Lists the variants of the standard catalogue that have a save record, in catalogue order,
    // for example "A owned selected". A variant without a record is left out, so the result also
    // shows what was not saved.
    std::vector<std::string> SavedVariants() const {
        std::vector<std::string> saved;
        for (const auto& [id, currencyId, price] : kShopTestCatalogue) {
            if (const auto record = SaveStore::FindVariantRecord(id))
                saved.push_back(id + (record->owned ? " owned" : "") + (record->selected ? " selected" : ""));
        }
        return saved;
    }

    test::EngineWorld world{0.1};
    test::SaveStoreSandbox sandbox;
    // The row template holds these sprites as plain pointers, so the fixture has to own them for
    // as long as rows are in use.
    std::shared_ptr<engine::Sprite> previousSprite = engine::Sprite::Create("previous");
    std::shared_ptr<engine::Sprite> coinSprite = engine::Sprite::Create("coin");
    std::shared_ptr<engine::Sprite> gemSprite = engine::Sprite::Create("gem");
    std::vector<std::shared_ptr<engine::Sprite>> icons;
    engine::Ref<ShopWindow> shop;
    engine::Ref<ResourceBank> bank;
    engine::Ref<VariantSelector> selector;
};

TEST_F(ShopWindowTest, PopulateShowsEveryEntryInOrder) {
    OpenAndPopulate();
    ASSERT_EQ(shop->views().size(), 4u);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Owned 1", "5 0", "3 0", "7 0"}));
    // D is priced in "keys", which matches neither currency sprite, so its image keeps the one
    // from the template.
    const char* const currencies[] = {"coin", "coin", "gem", "previous"};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const ShopItemView& view = *shop->views()[i];
        EXPECT_EQ(view.transform().parent(), shop->listParent.get());
        EXPECT_EQ(view.iconImage->sprite(), icons[i].get());
        EXPECT_EQ(view.currencyImage->sprite()->name(), currencies[i]);
    }
}

TEST_F(ShopWindowTest, AClosedShopIgnoresPopulateAndRefresh) {
    // The shop has not been opened yet, so this must add nothing.
    shop->Populate(*selector);
    EXPECT_TRUE(shop->views().empty());

    OpenAndPopulate();
    shop->Close();
    // Gives Refresh a real change to show; the rows went away with Close and must not come back
    // for it.
    selector->entries[1].owned = true;
    shop->Refresh(*selector);
    EXPECT_TRUE(shop->views().empty());
}

TEST_F(ShopWindowTest, PopulatingTwiceAppendsAndClosingRemovesEveryRow) {
    OpenAndPopulate();
    shop->Populate(*selector);
    // Populate does not clear earlier rows: 4 from the first call and 4 from the second make 8.
    ASSERT_EQ(shop->views().size(), 8u);
    // Kept to see that the row object itself is destroyed, not just dropped from the list; the
    // reference compares equal to null once that has happened.
    const engine::Ref<ShopItemView> last = shop->views().back();
    shop->Close();
    EXPECT_TRUE(shop->views().empty());
    // The list is empty right after Close, while the objects are checked after a frame.
    world.Step();
    EXPECT_EQ(last, nullptr);
    EXPECT_EQ(shop->listParent->childCount(), 0);
}

TEST_F(ShopWindowTest, BuyingDependsOnTheBalance) {
    struct Case {
        const char* what;
        float coins;
        bool alreadyOwned;
        float coinsAfter;
        std::vector<std::string> rows;
    };
    // B costs 5. With 4 coins nothing changes and A stays selected; with 5 the balance falls to 0
    // and B is selected; an owned B is selected with 1 coin left untouched.
    const Case cases[] = {
        {"one coin short", 4.0f, false, 4.0f, {"Owned 1", "5 0", "3 0", "7 0"}},
        {"exactly the price", 5.0f, false, 0.0f, {"Owned 0", "Owned 1", "3 0", "7 0"}},
        {"owned", 1.0f, true, 1.0f, {"Owned 0", "Owned 1", "3 0", "7 0"}},
    };
    for (const auto& [what, coins, alreadyOwned, coinsAfter, rows] : cases) {
        SCOPED_TRACE(what);
        // The purchase of one case must not reach the next through the save, so the records go
        // before the new selector is made and started.
        SaveStore::DeleteAll();
        selector = MakeSelector(kShopTestCatalogue);
        world.Step();
        // Sets ownership on the entry directly, so this case needs no earlier purchase.
        selector->entries[1].owned = alreadyOwned;
        bank->SetAmount(ResourceKinds::kMainCurrencyId, coins);
        OpenAndPopulate();
        Click(1);
        EXPECT_EQ(Coins(), coinsAfter);
        EXPECT_EQ(Rows(), rows);
        shop->Close();
    }
}

TEST_F(ShopWindowTest, ABoughtItemIsChargedOnceAndAnOwnedOneIsSelectedAgain) {
    OpenAndPopulate();
    Click(1);
    EXPECT_EQ(Coins(), 5.0f);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Owned 0", "Owned 1", "3 0", "7 0"}));

    // The rows were made before the purchase; the second click must see the entry as owned now.
    Click(1);
    // A second charge would bring the balance from 5 to 0.
    EXPECT_EQ(Coins(), 5.0f);
    Click(0);
    EXPECT_EQ(Coins(), 5.0f);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Owned 1", "Owned 0", "3 0", "7 0"}));
    EXPECT_TRUE(selector->entries[0].variantObject->activeSelf());
    EXPECT_FALSE(selector->entries[1].variantObject->activeSelf());
    // B stays owned after A is selected again; C and D have no record, as they were never bought.
    EXPECT_EQ(SavedVariants(), (std::vector<std::string>{"A owned selected", "B owned"}));

    Click(1);
    EXPECT_EQ(Coins(), 5.0f);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Owned 0", "Owned 1", "3 0", "7 0"}));
}

TEST_F(ShopWindowTest, GemsPayForGemItemsOnly) {
    OpenAndPopulate();
    Click(2);
    // Two gems do not cover the price of 3, and the 10 coins in the bank must not step in.
    EXPECT_EQ(bank->GetAmount(ResourceKinds::kSecondCurrencyId), 2.0f);
    bank->SetAmount(ResourceKinds::kSecondCurrencyId, 3.0f);
    Click(2);
    EXPECT_EQ(bank->GetAmount(ResourceKinds::kSecondCurrencyId), 0.0f);
    EXPECT_EQ(Coins(), 10.0f);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Owned 0", "5 0", "Owned 1", "7 0"}));
}

TEST_F(ShopWindowTest, RefreshBindsOnlyTheEntriesThatHaveARow) {
    // The rows come from a selector with two entries, while the refresh below uses the standard
    // one with four. Its last two entries have no row and must be skipped without adding any.
    auto small = MakeSelector({kShopTestCatalogue[0], kShopTestCatalogue[1]});
    world.Step();
    shop->Open();
    shop->Populate(*small);
    // Changed on the standard selector only, so the rows can show B as selected only if Refresh
    // reads the selector it is given.
    selector->entries[0].selected = false;
    selector->entries[1].owned = true;
    selector->entries[1].selected = true;
    shop->Refresh(*selector);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Owned 0", "Owned 1"}));
}

TEST_F(ShopWindowTest, SelectingOutsideTheShopLeavesAClosedShopAlone) {
    selector->Select("B");
    EXPECT_TRUE(shop->views().empty());
    OpenAndPopulate();
    // Select gives ownership whatever the balance: C costs 3 gems and the bank holds 2. The open
    // rows follow without a call to Refresh, and B still reads as owned from the first Select.
    selector->Select("C");
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Owned 0", "Owned 0", "Owned 1", "7 0"}));
}

}  // namespace
}  // namespace brenloch
