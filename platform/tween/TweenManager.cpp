/*
 * Keeps the top-level tweens and moves them on each frame. Add only queues a tween in pending_;
 * Update joins the queue to running_, advances each entry and drops the ended ones when the
 * outermost update is over. Target operations search both lists through ForEachMatch, which
 * gathers its matches before it acts. Callbacks may call back into the manager at any of these
 * points, and the lists are handled with that in mind.
 */
#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <iterator>

#include "platform/core/loop/Engine.h"
#include "platform/core/loop/FrameStage.h"
#include "platform/core/loop/Time.h"
#include "platform/tween/TweenCore.h"

namespace engine {

TweenManager& TweenManager::Main() {
    // The lambda runs on the first call alone, so the two hooks are added once. They name the
    // instance without capturing it, as it is static.
    static TweenManager& manager = []() -> TweenManager& {
        static TweenManager instance;
        Engine& engine = Engine::Get();
        engine.loop().AddStageHook(FrameStage::Tweens,
                                   [] { instance.Update(Time::deltaTime(), Time::unscaledDeltaTime()); });
        engine.AddResetHook([] { instance.Clear(); });
        return instance;
    }();
    return manager;
}

void TweenManager::Clear() {
    // Update holds plain references into running_, so during an update the tweens are moved to
    // cleared_ instead of being freed. Emptying running_ also ends the update's loop, which reads
    // the size on each pass.
    if (updateDepth_ > 0) {
        cleared_.insert(cleared_.end(), std::make_move_iterator(running_.begin()),
                        std::make_move_iterator(running_.end()));
    }
    running_.clear();
    pending_.clear();
}

void TweenManager::Add(std::shared_ptr<TweenCore> tween) {
    if (tween != nullptr) {
        pending_.push_back(std::move(tween));
    }
}

void TweenManager::Update(float scaledDelta, float unscaledDelta) {
    running_.insert(running_.end(), std::make_move_iterator(pending_.begin()),
                    std::make_move_iterator(pending_.end()));
    // The moved-from entries are null and must be gone before a search of the lists dereferences
    // them.
    pending_.clear();
    // Callbacks add tweens to pending_ only, and a Clear from a callback keeps what it drops in
    // cleared_, so each tween stays alive while it runs and needs no reference count of its own here.
    ++updateDepth_;
    bool anyEnded = false;
    // Goes by index, because a callback that clears the manager or updates it again changes
    // running_ and would invalidate iterators.
    for (std::size_t i = 0; i < running_.size(); ++i) {
        TweenCore& tween = *running_[i];
        tween.Advance(scaledDelta, unscaledDelta);
        // Also true for a tween that a sequence has taken in since it was added: it leaves the
        // list, and the sequence moves it from then on. A tween killed between updates is noticed
        // here as well, on its next pass.
        anyEnded |= !Live(tween);
    }
    anyEnded_ = anyEnded_ || anyEnded;
    // Erasing inside an inner update would shift the entries the outer loop has still to visit, so
    // an inner one only leaves anyEnded_ set for the outermost.
    if (--updateDepth_ == 0) {
        cleared_.clear();
        if (anyEnded_) {
            DropEnded();
        }
    }
}

int TweenManager::Kill(const void* target, bool complete) {
    // A null target matches the live tweens that were given no target.
    return ForEachMatch([target](const TweenCore& t) { return t.target() == target; },
                        [complete](TweenCore& t) { t.Kill(complete); });
}

int TweenManager::KillById(const std::string& id, bool complete) {
    return ForEachMatch([&id](const TweenCore& t) { return t.id() == id; },
                        [complete](TweenCore& t) { t.Kill(complete); });
}

int TweenManager::KillAll(bool complete) {
    return ForEachMatch([](const TweenCore&) { return true; },
                        [complete](TweenCore& t) { t.Kill(complete); });
}

int TweenManager::Complete(const void* target) {
    return ForEachMatch([target](const TweenCore& t) { return t.target() == target; },
                        [](TweenCore& t) { t.Complete(); });
}

int TweenManager::Pause(const void* target) {
    return ForEachMatch([target](const TweenCore& t) { return t.target() == target; },
                        [](TweenCore& t) { t.Pause(); });
}

int TweenManager::Play(const void* target) {
    return ForEachMatch([target](const TweenCore& t) { return t.target() == target; },
                        [](TweenCore& t) { t.Play(); });
}

bool TweenManager::IsTweening(const void* target) const {
    auto matches = [target](const std::shared_ptr<TweenCore>& t) {
        // Paused tweens do not count, while one still waiting for its first update or its delay
        // does.
        return Live(*t) && t->target() == target && t->playing();
    };
    return std::any_of(running_.begin(), running_.end(), matches) ||
           std::any_of(pending_.begin(), pending_.end(), matches);
}

int TweenManager::ActiveCount() const {
    // Ended tweens can stay listed until the next update, so the list sizes alone would count too
    // many.
    auto live = [](const std::shared_ptr<TweenCore>& t) { return Live(*t); };
    return static_cast<int>(std::count_if(running_.begin(), running_.end(), live) +
                            std::count_if(pending_.begin(), pending_.end(), live));
}

// Collects the matches first: a kill's callbacks may make or kill other tweens meanwhile, or reach
// the manager again. The list is taken from the kept ones and handed back, so a warm manager
// allocates nothing here.
int TweenManager::ForEachMatch(const Match& match, const Action& action) {
    // The list shares ownership, so a match outlives a Clear made by an earlier match's callback.
    std::vector<std::shared_ptr<TweenCore>> matches = TakeMatchList();
    for (const auto* list : {&running_, &pending_}) {
        std::copy_if(list->begin(), list->end(), std::back_inserter(matches),
                     [&match](const std::shared_ptr<TweenCore>& t) { return Live(*t) && match(*t); });
    }
    for (const auto& tween : matches) {
        action(*tween);
    }
    // Counts what matched before the first action, including a match that an earlier one's
    // callback ended meanwhile.
    const int count = static_cast<int>(matches.size());
    // Lets go of the tweens but keeps the storage for the next operation.
    matches.clear();
    keptMatchLists_.push_back(std::move(matches));
    return count;
}

std::vector<std::shared_ptr<TweenCore>> TweenManager::TakeMatchList() {
    if (keptMatchLists_.empty()) {
        return {};
    }
    // Taken out of the kept lists, so an operation started from a callback gets a list of its own.
    // Two operations running at once leave two lists behind.
    std::vector<std::shared_ptr<TweenCore>> list = std::move(keptMatchLists_.back());
    keptMatchLists_.pop_back();
    return list;
}

void TweenManager::DropEnded() {
    anyEnded_ = false;
    std::erase_if(running_, [](const std::shared_ptr<TweenCore>& t) { return !Live(*t); });
}

}  // namespace engine
