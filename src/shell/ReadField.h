#pragma once

#include <cmath>
#include <nlohmann/json.hpp>
#include <type_traits>

#include "platform/JsonFwd.h"

namespace gh {

/// Whether a stored value can be taken as a T. Whole numbers far beyond any the game makes are refused, which keeps
/// all later arithmetic on them from overflowing.
template <typename T>
bool fits(const Json& value) {
    constexpr double LARGEST_WHOLE = 1e6;
    if constexpr (std::is_same_v<T, bool>) {
        return value.is_boolean();
    } else if constexpr (std::is_same_v<T, std::string>) {
        return value.is_string();
    } else if constexpr (std::is_floating_point_v<T>) {
        return value.is_number() && std::isfinite(value.get<double>());
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        return value.is_number() && std::abs(value.get<double>()) <= LARGEST_WHOLE;
    } else {
        return value.is_array() && std::all_of(value.begin(), value.end(), fits<typename T::value_type>);
    }
}

/// Leaves the field as it is when the key is missing or its value does not fit.
template <typename T>
void readField(const Json& record, const char* key, T& field) {
    const auto found = record.find(key);
    if (found != record.end() && fits<T>(*found)) field = found->get<T>();
}

/// Gives a field that lies outside [lowest, highest] its initial value back.
template <typename Data, typename T>
void resetUnlessWithin(Data& data, T Data::*field, T lowest, T highest) {
    if (data.*field < lowest || data.*field > highest) data.*field = Data().*field;
}

}  // namespace gh
