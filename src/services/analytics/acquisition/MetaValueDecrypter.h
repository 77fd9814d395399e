#pragma once

#include <optional>
#include <string>

namespace services {

/// `meta` is Base64 of an initialisation vector followed by AES-128-CBC blocks. Nothing when it does not decrypt.
std::optional<std::string> DecryptMetaValue(const std::string& meta, const std::string& key);

}
