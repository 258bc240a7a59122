#pragma once

#include <string>
#include <string_view>

struct evp_md_ctx_st;

namespace engine {

// An incremental SHA-256 digest (OpenSSL EVP), for checking content files as they arrive.
class Sha256 {
public:
    Sha256();
    ~Sha256();
    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;

    void Update(std::string_view bytes);
    // The digest of everything given so far, as 64 lower-case hex digits; ends the digest.
    std::string HexDigest();

    static std::string Of(std::string_view bytes);

private:
    evp_md_ctx_st* context_;
};

}  // namespace engine
