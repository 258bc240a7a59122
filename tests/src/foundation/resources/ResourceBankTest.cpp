/*
 * Runs a ResourceBank in a simulated engine, under a wall clock the tests set, and checks amounts,
 * exchange, regeneration while closed, labels and autosave. Stored state outlives a bank: a test
 * writes records, stamps or timers first, then MakeBank builds a bank that binds them and runs for
 * one frame. Restart chains a quit, a clock advance and a new bank, so time away passes without
 * waiting. Expected timers follow from the interval, the time away and that one frame of 0.1 s.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

#include "platform/core/loop/WallClock.h"
#include "platform/core/object/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "src/foundation/resources/RegenerationStamp.h"
#include "src/foundation/resources/ResourceBank.h"
#include "src/foundation/save/SaveStore.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/foundation/SaveStoreSandbox.h"

namespace brenloch {
namespace {

using std::chrono::seconds;

const std::string kCoins(ExchangeTable::kMainCurrencyId);
const std::string kGems(ExchangeTable::kSecondCurrencyId);

// The amount goes into startingAmount while the record itself holds zero, so what a bank reports
// comes from the starting amount or the store, not from this record.
ResourceEntry Resource(const std::string& id, float starting) {
    return ResourceEntry{.record = ResourceRecord{id, nullptr, 0.0f}, .startingAmount = starting};
}

// Each step adds one unit, so an amount that began at zero equals the number of steps taken.
ResourceEntry Regenerating(const std::string& id, float starting, float cap, float interval) {
    ResourceEntry entry = Resource(id, starting);
    entry.regenerates = true;
    entry.regenAmount = 1.0f;
    entry.regenCap = cap;
    entry.regenInterval = interval;
    return entry;
}

class ResourceBankTest : public ::testing::Test {
protected:
    // Fixes the time at 10:00:00 (36000 s into the day), so stamps and time away do not depend on
    // when the tests run.
    void SetUp() override {
        engine::WallClock::Set(std::chrono::sys_days{std::chrono::year{2026} / 3 / 14} + seconds(36000));
    }
    void TearDown() override { engine::WallClock::Reset(); }

    // Set up while inactive so its start sees the entries; a second call is a new scene's bank.
    ResourceBank& MakeBank(std::vector<ResourceEntry> entries) {
        // A reference returned by an earlier call dies here; go on with the one this call returns.
        if (object_) {
            engine::Object::DestroyImmediate(object_);
        }
        object_ = engine::GameObject::Create("Bank");
        object_->SetActive(false);
        auto bank = object_->AddComponent<ResourceBank>();
        bank->entries = std::move(entries);
        object_->SetActive(true);
        world_.Step();  // runs Start
        return *bank;
    }
    // Saves as the game does on quit, lets `away` pass and starts the bank again.
    ResourceBank& Restart(ResourceBank& bank, std::chrono::system_clock::duration away) {
        bank.OnApplicationQuit();
        // Copied first, because MakeBank destroys the bank that owns them and with it the caller's
        // reference.
        std::vector<ResourceEntry> entries = bank.entries;
        engine::WallClock::Advance(away);
        return MakeBank(std::move(entries));
    }
    // Call this before MakeBank, since the bank catches up as it starts. The timer is the seconds
    // that were left until the next step at the moment of the stamp, and a negative `ago` puts
    // that stamp in the future.
    static void StoreRegenerationState(const std::string& id, std::chrono::system_clock::duration ago,
                                       float timer) {
        engine::PlayerPrefs::SetString(id + std::string(ResourceBank::kStampSuffix),
                                       RegenerationStamp::Format(engine::WallClock::Now() - ago));
        engine::PlayerPrefs::SetFloat(id + std::string(ResourceBank::kTimerSuffix), timer);
    }

    // Members are destroyed in reverse order, so the object reference and the sandbox go while the
    // engine world still stands.
    brenloch::test::EngineWorld world_{0.1};
    test::SaveStoreSandbox sandbox_;
    engine::Ref<engine::GameObject> object_;
};

TEST_F(ResourceBankTest, AddAndSetAmountChangeTheRecordTellTheListenerAndUnknownIdsAreLogged) {
    ResourceBank& bank = MakeBank({Resource(kCoins, 5.0f)});
    std::vector<float> changes;
    const auto subscription =
        bank.GetEntry(kCoins)->changed.SubscribeListener([&](float change) { changes.push_back(change); });
    bank.Add(kCoins, 2.5f);
    bank.Add(kCoins, -1.0f);
    bank.SetAmount(kCoins, 20.0f);
    EXPECT_FLOAT_EQ(bank.GetAmount(kCoins), 20.0f);
    // Listeners get the difference, also from SetAmount: 5 + 2.5 - 1 = 6.5, and 20 - 6.5 = 13.5.
    EXPECT_EQ(changes, (std::vector<float>{2.5f, -1.0f, 13.5f}));
    EXPECT_FLOAT_EQ(SaveStore::FindResourceRecord(kCoins, {}).amount, 20.0f);

    bank.Add("gold", 1.0f);
    EXPECT_TRUE(
        world_.log().Contains(engine::LogLevel::Error, std::string(ResourceBank::kUnknownIdText) + "gold"));
    EXPECT_FLOAT_EQ(bank.GetAmount("gold"), 0.0f);
}

TEST_F(ResourceBankTest, ANewBankBindsTheStoredAmounts) {
    ResourceBank& first = MakeBank({Resource(kCoins, 5.0f)});
    first.Add(kCoins, 3.0f);
    ResourceBank& second = MakeBank({Resource(kCoins, 5.0f)});
    // The stored 5 + 3 = 8 wins over the second bank's starting amount of 5.
    EXPECT_FLOAT_EQ(second.GetAmount(kCoins), 8.0f);
}

// A hundred gems buy one coin. Offering 250 of 300 uses 200, which leaves 100 gems and gives 2
// coins; 99 is less than one unit and is refused. Offering 250 with 200 owned is refused too,
// although 200 would be used: the whole offer must be owned.
struct ExchangeCase {
    int offered;
    float owned;
    bool done;
    float gemsAfter;
    float coinsAfter;
};

TEST_F(ResourceBankTest, ExchangeConvertsTheUsedPartOfTheOffer) {
    for (const ExchangeCase& c :
         {ExchangeCase{250, 300.0f, true, 100.0f, 2.0f}, ExchangeCase{99, 300.0f, false, 300.0f, 0.0f},
          ExchangeCase{250, 200.0f, false, 200.0f, 0.0f}}) {
        ResourceBank& bank = MakeBank({Resource(kCoins, 0.0f), Resource(kGems, 0.0f)});
        // The store keeps amounts from one case to the next, so without this the 2 coins of the
        // first case would carry over.
        bank.SetAmount(kCoins, 0.0f);
        bank.SetAmount(kGems, c.owned);
        SCOPED_TRACE(c.offered);
        EXPECT_EQ(bank.Exchange({kGems, c.offered}, kCoins), c.done);
        EXPECT_FLOAT_EQ(bank.GetAmount(kGems), c.gemsAfter);
        EXPECT_FLOAT_EQ(bank.GetAmount(kCoins), c.coinsAfter);
    }
}

TEST_F(ResourceBankTest, ExchangeTableConvertsWholeUnitsOnly) {
    const ExchangeTable table;
    // An outcome holds the unused rest of the offer first and the gain second.
    EXPECT_EQ(table.Convert({kGems, 250}), (ExchangeTable::Outcome{{kGems, 50}, {kCoins, 2}}));
    EXPECT_EQ(table.Convert({"wood", 250}), ExchangeTable::Outcome{});
    ExchangeTable::Outcome outcome;
    EXPECT_FALSE(table.TryConvert({kGems, 250}, "wood", outcome));
    EXPECT_EQ(outcome, ExchangeTable::Outcome{});
    EXPECT_TRUE(table.TryConvert({kGems, 100}, kCoins, outcome));
    EXPECT_EQ(table.GetAll().size(), 1u);
}

TEST_F(ResourceBankTest, CatchUpAddsTheStepsThatFellDueWhileClosed) {
    StoreRegenerationState("hearts", seconds(130), 20.0f);
    ResourceBank& bank = MakeBank({Regenerating("hearts", 0.0f, 10.0f, 60.0f)});
    // Of the 130 s away, the first step fell due after 20 and the second after 80. The remaining
    // 50 count towards the third, which leaves 10 on the timer.
    EXPECT_FLOAT_EQ(bank.GetAmount("hearts"), 2.0f);
    EXPECT_NEAR(bank.GetEntry("hearts")->regenTimer, 10.0f - 0.1f, 1e-3f);  // one frame ran since
}

TEST_F(ResourceBankTest, CatchUpStopsAtTheCap) {
    SaveStore::UpsertResourceRecord({"hearts", nullptr, 9.5f}, false);
    StoreRegenerationState("hearts", seconds(600), 0.0f);
    ResourceBank& bank = MakeBank({Regenerating("hearts", 0.0f, 10.0f, 60.0f)});
    // The cap is compared before a step and the result is not cut to it: 9.5 is below 10, so one
    // step gives 10.5, and the other steps due in the 600 s are dropped.
    EXPECT_FLOAT_EQ(bank.GetAmount("hearts"), 10.5f);
}

TEST_F(ResourceBankTest, RegenerationCarriesOnAcrossARestart) {
    ResourceBank& bank = MakeBank({Regenerating("hearts", 0.0f, 10.0f, 60.0f)});
    world_.StepSeconds(25.0);
    const float timerAtQuit = bank.GetEntry("hearts")->regenTimer;
    ResourceBank& restarted = Restart(bank, seconds(150));
    EXPECT_FLOAT_EQ(restarted.GetAmount("hearts"), 2.0f);
    // The time already spent in the interval plus the time away, modulo the interval, is the time
    // spent in the new one. With about 34.9 s left at quit, 25.1 + 150 = 175.1 s makes two full
    // steps and 55.1 s, so 4.9 s remain before the frame.
    const float expectedTimer = 60.0f - std::fmod(60.0f - timerAtQuit + 150.0f, 60.0f) - 0.1f;
    EXPECT_NEAR(restarted.GetEntry("hearts")->regenTimer, expectedTimer, 1e-3f);
}

TEST_F(ResourceBankTest, AMissingOrUnreadableStampStartsAFullInterval) {
    // No stamp text, a different date order and a month 13 are treated alike: no time away is
    // counted.
    for (const std::string stamp : {"", "14/03/2026 10:00:00", "2026-13-01 10:00:00"}) {
        engine::PlayerPrefs::SetString("hearts" + std::string(ResourceBank::kStampSuffix), stamp);
        ResourceBank& bank = MakeBank({Regenerating("hearts", 0.0f, 10.0f, 60.0f), Resource(kCoins, 0.0f)});
        SCOPED_TRACE(stamp);
        EXPECT_FLOAT_EQ(bank.GetAmount("hearts"), 0.0f);
        EXPECT_NEAR(bank.GetEntry("hearts")->regenTimer, 59.9f, 1e-3f);
    }
}

TEST_F(ResourceBankTest, AStampInTheFutureAddsNothing) {
    StoreRegenerationState("hearts", -seconds(30), 20.0f);
    ResourceBank& bank = MakeBank({Regenerating("hearts", 0.0f, 10.0f, 60.0f)});
    EXPECT_FLOAT_EQ(bank.GetAmount("hearts"), 0.0f);
    // The time away is -30 s, so the saved 20 s grow to 50 and no step falls due.
    EXPECT_NEAR(bank.GetEntry("hearts")->regenTimer, 60.0f - 10.0f - 0.1f, 1e-3f);
}

// A saved timer outside 0 to 60 is first brought into that range, then the 30 s away are taken
// off. 1e30 becomes 60, so 30 remain and nothing is added; -5 and NaN count as 0, so one step is
// due at once and 30 of the next 60 remain.
struct SavedTimer {
    float saved;
    float amount;
};

class ResourceBankSavedTimerTest : public ResourceBankTest, public testing::WithParamInterface<SavedTimer> {};

// The saved timer counts down from the interval; a preferences file may hold anything else.
TEST_P(ResourceBankSavedTimerTest, BeyondTheIntervalIsHeldToItWithOneWarning) {
    StoreRegenerationState("hearts", seconds(30), GetParam().saved);

    ResourceBank& bank = MakeBank({Regenerating("hearts", 0.0f, 10.0f, 60.0f)});

    EXPECT_FLOAT_EQ(bank.GetAmount("hearts"), GetParam().amount);
    EXPECT_NEAR(bank.GetEntry("hearts")->regenTimer, 60.0f - 30.0f - 0.1f, 1e-3f);
    EXPECT_EQ(world_.log().Count(engine::LogLevel::Warning), 1u);
}

INSTANTIATE_TEST_SUITE_P(Timers, ResourceBankSavedTimerTest,
                         testing::Values(SavedTimer{1e30f, 0.0f}, SavedTimer{-5.0f, 1.0f},
                                         SavedTimer{NAN, 1.0f}));

TEST_F(ResourceBankTest, TheStampRoundTripsAndRejectsOtherText) {
    // The comparison is made in whole seconds, the finest unit in the stamp's text.
    const auto now = std::chrono::time_point_cast<seconds>(engine::WallClock::Now());
    EXPECT_EQ(RegenerationStamp::Parse(RegenerationStamp::Format(now)), now);
    EXPECT_EQ(RegenerationStamp::Parse("2026-03-14 10:00:75"), std::nullopt);
    EXPECT_EQ(RegenerationStamp::Parse("garbage"), std::nullopt);
}

TEST_F(ResourceBankTest, TheCountdownShowsSecondsBeforeMinutesAndTheFullTextAtTheCap) {
    auto timer = engine::GameObject::Create("Timer")->AddComponent<engine::Text>();
    ResourceEntry hearts = Regenerating("hearts", 0.0f, 1.0f, 125.5f);
    hearts.timerLabel = timer;
    ResourceBank& bank = MakeBank({hearts});
    world_.Step();
    // Two frames have run, one in MakeBank and one here, so 125.3 s remain: 2 minutes and 5
    // seconds, with the seconds written first.
    EXPECT_EQ(timer->text(), "05:02");
    bank.SetAmount("hearts", 1.0f);
    world_.Step();
    EXPECT_EQ(timer->text(), ResourceEntry::kFullText);
}

TEST_F(ResourceBankTest, AnEntryAtItsCapStepsOnTheFirstFrameBelowIt) {
    StoreRegenerationState("hearts", seconds(30), 20.0f);
    SaveStore::UpsertResourceRecord({"hearts", nullptr, 5.0f}, false);
    ResourceBank& bank = MakeBank({Regenerating("hearts", 0.0f, 5.0f, 60.0f)});
    // At the cap the timer runs down to zero and waits there (20 - 30 is held at 0), so the first
    // frame after a spend adds a unit without a new interval.
    EXPECT_FLOAT_EQ(bank.GetEntry("hearts")->regenTimer, 0.0f);
    bank.Add("hearts", -1.0f);
    world_.Step();
    EXPECT_FLOAT_EQ(bank.GetAmount("hearts"), 5.0f);
}

TEST_F(ResourceBankTest, TheAmountLabelCountsUpOverOneSecondOfGameTime) {
    auto label = engine::GameObject::Create("Amount")->AddComponent<engine::Text>();
    ResourceEntry coins = Resource(kCoins, 0.0f);
    coins.amountLabel = label;
    ResourceBank& bank = MakeBank({coins});
    EXPECT_EQ(label->text(), "0");
    bank.Add(kCoins, 10.0f);
    world_.StepSeconds(0.5);
    // Half of the second has passed, so the label shows half of the change while the bank already
    // holds 10.
    EXPECT_EQ(label->text(), "5");
    world_.StepSeconds(0.6);
    EXPECT_EQ(label->text(), "10");
}

TEST_F(ResourceBankTest, TheFrameUpdateRunsTheAutosave) {
    ResourceBank& bank = MakeBank({Resource(kCoins, 0.0f)});
    bank.SetAmount(kCoins, 4.0f);  // stored only: no upload outlives the test
    const std::string key(SaveKeys::kResources);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(key));
    world_.StepSeconds(SaveStore::kAutosavePeriodSeconds + 0.5);
    EXPECT_TRUE(engine::PlayerPrefs::HasKey(key));
}

}  // namespace
}  // namespace brenloch
