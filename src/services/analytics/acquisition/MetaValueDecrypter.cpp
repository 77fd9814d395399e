/*
 * Turns the sealed text into plain text by undoing Base64 and then AES-128-CBC, and answers
 * nothing as soon as a step fails.
 */
#include "services/analytics/acquisition/MetaValueDecrypter.h"

#include "platform/Log.h"

#include <QByteArray>
#include <openssl/evp.h>

namespace services {

namespace {

/// The size of the key, the initialisation vector and each block alike.
constexpr int BlockBytes = 16;

const unsigned char* Bytes(const char* text)
{
    return reinterpret_cast<const unsigned char*>(text);
}

}

std::optional<std::string> DecryptMetaValue(const std::string& meta, const std::string& key)
{
    // OpenSSL takes the key as a bare pointer and reads 16 bytes from it, so a shorter key would
    // be read past its end.
    if (key.size() != BlockBytes) {
        platform::Log::Warning("The monetization value needs a key of {} characters", BlockBytes);
        return std::nullopt;
    }
    const auto sealed = QByteArray::fromBase64(QByteArray::fromStdString(meta));
    // The first 16 bytes are the vector, so 16 bytes or fewer leave no block to decrypt.
    if (sealed.size() <= BlockBytes)
        return std::nullopt;

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    const auto* vector = Bytes(sealed.data());
    std::vector<unsigned char> plain(static_cast<std::size_t>(sealed.size()));
    int body = 0;
    int tail = 0;
    const bool decrypted = context &&
                           EVP_DecryptInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, Bytes(key.data()), vector) &&
                           EVP_DecryptUpdate(context.get(), plain.data(), &body, vector + BlockBytes,
                                             static_cast<int>(sealed.size()) - BlockBytes) &&
                           EVP_DecryptFinal_ex(context.get(), plain.data() + body, &tail);
    if (!decrypted)
        return std::nullopt;
    // Update holds back the last block until Final has checked and cut its padding: 48 sealed
    // bytes around a text of 20 give a body of 16 and a tail of 4.
    return std::string(plain.begin(), plain.begin() + body + tail);
}

}
