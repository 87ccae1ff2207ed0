#pragma once

#include <nlohmann/json.hpp>

namespace sandbox {

using Json = nlohmann::ordered_json;

}
