#pragma once

#include "platform/core/assets/AssetAddress.h"

namespace engine {

// Base of every asset type loaded from the content folder (text, prefabs, and the clips, controllers and
// sprites of later platform areas). Fields hold assets as std::shared_ptr<T>; the asset remembers its
// address so it is written back the way it was referenced.
class Asset {
public:
    virtual ~Asset() = default;

    const AssetAddress& address() const { return address_; }

protected:
    Asset() = default;

private:
    friend class AssetRegistry;

    AssetAddress address_;
};

}  // namespace engine
