#pragma once

#include <nlohmann/json_fwd.hpp>

namespace gh {

using Json = nlohmann::json;

}  // namespace gh
