#pragma once

#include "apps/fakebackend/FakeBackendServer.h"

namespace brenloch::test {

// The fake backend on a free port with the check templates of the test settings.
class FakeBackend : public FakeBackendServer {
public:
    FakeBackend();

    // Installs the test settings with this backend's address.
    void Install() const;
};

}  // namespace brenloch::test
