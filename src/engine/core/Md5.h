#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

// OpenSSL's context, declared as its own headers do, so that only the source includes them.
struct evp_md_ctx_st;

namespace Engine {

/// The MD5 message digest (RFC 1321), fed in pieces. Good for telling changed data, not for security.
class Md5 {
public:
    using Digest = std::array<std::uint8_t, 16>;

    /// The digest of bytes given whole.
    static Digest Of(std::span<const std::uint8_t> bytes);
    static Digest Of(std::string_view text);

    Md5();

    void Update(std::span<const std::uint8_t> bytes);
    void Update(std::string_view text);
    /// The digest of everything fed since the start; the hasher then starts over.
    Digest Finish();

private:
    struct FreeContext {
        void operator()(evp_md_ctx_st* context) const;
    };

    void Start();

    std::unique_ptr<evp_md_ctx_st, FreeContext> context;
};

} // namespace Engine
