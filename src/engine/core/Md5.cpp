#include "engine/core/Md5.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace Engine {

namespace {

/// OpenSSL's MD5, looked up once: an implicit lookup at every start would cost a save more than its hash.
const EVP_MD& Algorithm()
{
    static const std::unique_ptr<EVP_MD, decltype(&EVP_MD_free)> algorithm(EVP_MD_fetch(nullptr, "MD5", nullptr),
                                                                           &EVP_MD_free);
    if (!algorithm)
        throw std::runtime_error("OpenSSL offers no MD5");
    return *algorithm;
}

/// OpenSSL fails only when it cannot allocate, which is as much a programming error here as elsewhere.
void Check(int succeeded)
{
    if (succeeded != 1)
        throw std::runtime_error("OpenSSL's MD5 failed");
}

} // namespace

void Md5::FreeContext::operator()(evp_md_ctx_st* context) const
{
    EVP_MD_CTX_free(context);
}

Md5::Digest Md5::Of(std::span<const std::uint8_t> bytes)
{
    Md5 hasher;
    hasher.Update(bytes);
    return hasher.Finish();
}

Md5::Digest Md5::Of(std::string_view text)
{
    Md5 hasher;
    hasher.Update(text);
    return hasher.Finish();
}

Md5::Md5() : context(EVP_MD_CTX_new())
{
    if (!context)
        throw std::bad_alloc();
    Start();
}

void Md5::Start()
{
    Check(EVP_DigestInit_ex(context.get(), &Algorithm(), nullptr));
}

void Md5::Update(std::string_view text)
{
    Check(EVP_DigestUpdate(context.get(), text.data(), text.size()));
}

void Md5::Update(std::span<const std::uint8_t> bytes)
{
    Check(EVP_DigestUpdate(context.get(), bytes.data(), bytes.size()));
}

Md5::Digest Md5::Finish()
{
    Digest digest;
    Check(EVP_DigestFinal_ex(context.get(), digest.data(), nullptr));
    Start();
    return digest;
}

} // namespace Engine
