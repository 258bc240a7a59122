/*
 * Gives the server the same template function the test settings are filled from, so both agree on
 * each level's template.
 */
#include "tests/support/foundation/FakeBackend.h"

#include "tests/support/foundation/SaveStoreSandbox.h"

namespace brenloch::test {

FakeBackend::FakeBackend() : FakeBackendServer(&SaveStoreSandbox::CheckTemplate) {}

void FakeBackend::Install() const {
    SaveStoreSandbox::ConfigureSettings(baseUrl());
}

}  // namespace brenloch::test
