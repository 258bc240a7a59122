/*
 * Keeps one engine object, made on the first call and shared by all later ones, to own test
 * callbacks.
 */
#include "tests/support/CallbackOwner.h"

#include <memory>

namespace brenloch::test {
namespace {

class TestCallbacks : public engine::Object {
public:
    TestCallbacks() : engine::Object("Test callbacks") {}
};

}  // namespace

const engine::Object& CallbackOwner() {
    static const auto owner = std::make_shared<TestCallbacks>();
    return *owner;
}

}  // namespace brenloch::test
