#pragma once
// Reading and writing records as JSON. A record lists its fields once, in declaration order, through a
// static `Fields(self, visit)`; writing emits one member per field in that order, reading takes every
// member present with the right type and keeps the default for missing ones, ignores unknown members and
// reports members it could not take (wrong type, number out of range) so the caller can keep the damaged
// text aside.
#include <climits>
#include <cmath>
#include <concepts>
#include <deque>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/json_fwd.h"

namespace cr::json {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

template <class T>
concept Record = requires(T& t) {
    T::Fields(t, [](const char*, auto&) {});
};

template <class T>
OrderedJson Write(const T& value);

template <class T>
void Read(const Json& j, T& out, Issues& issues, const std::string& path);

namespace detail {

template <class T>
struct IsList : std::false_type {};
template <class T>
struct IsList<std::vector<T>> : std::true_type {};
template <class T>
struct IsList<std::deque<T>> : std::true_type {};

}  // namespace detail

template <class T>
OrderedJson Write(const T& value) {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string> || std::is_arithmetic_v<T>) {
        return OrderedJson(value);
    } else if constexpr (std::is_enum_v<T>) {
        return OrderedJson(static_cast<int>(value));
    } else if constexpr (detail::IsList<T>::value) {
        OrderedJson a = OrderedJson::array();
        for (const auto& e : value) a.push_back(Write(e));
        return a;
    } else {
        static_assert(Record<T>, "no JSON form for this type");
        OrderedJson o = OrderedJson::object();
        T::Fields(value, [&o](const char* name, const auto& field) { o[name] = Write(field); });
        return o;
    }
}

template <class T>
void Read(const Json& j, T& out, Issues& issues, const std::string& path) {
    if constexpr (std::is_same_v<T, bool>) {
        if (j.is_boolean())
            out = j.get<bool>();
        else
            issues.Add(path, "expected true or false");
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (j.is_string())
            out = j.get<std::string>();
        else
            issues.Add(path, "expected text");
    } else if constexpr (std::is_floating_point_v<T>) {
        if (j.is_number() && std::isfinite(j.get<double>()))
            out = static_cast<T>(j.get<double>());
        else
            issues.Add(path, "expected number");
    } else if constexpr (std::is_integral_v<T>) {
        if (j.is_number_unsigned()) {
            auto v = j.get<unsigned long long>();
            out = v > static_cast<unsigned long long>(INT_MAX) ? INT_MAX : static_cast<T>(v);
            if (v > static_cast<unsigned long long>(INT_MAX))
                issues.Add(path, "number out of range", "clamped");
        } else if (j.is_number_integer()) {
            auto v = j.get<long long>();
            if (v > INT_MAX || v < INT_MIN) {
                out = v > INT_MAX ? INT_MAX : INT_MIN;
                issues.Add(path, "number out of range", "clamped");
            } else {
                out = static_cast<T>(v);
            }
        } else {
            issues.Add(path, "expected integer");
        }
    } else if constexpr (std::is_enum_v<T>) {
        if (j.is_number_integer() && j.get<long long>() >= 0 && j.get<long long>() <= EnumMax<T>::value)
            out = static_cast<T>(j.get<int>());
        else
            issues.Add(path, "expected a value from 0 to " + std::to_string(EnumMax<T>::value));
    } else if constexpr (detail::IsList<T>::value) {
        if (!j.is_array()) {
            issues.Add(path, "expected list");
            return;
        }
        out.clear();
        // An element that cannot be read stays at its default, so positions (tiers) keep their meaning.
        for (size_t i = 0; i < j.size(); ++i) {
            typename T::value_type e{};
            Read(j[i], e, issues, path + "[" + std::to_string(i) + "]");
            out.push_back(std::move(e));
        }
    } else {
        static_assert(Record<T>, "no JSON form for this type");
        if (!j.is_object()) {
            issues.Add(path, "expected object");
            return;
        }
        T::Fields(out, [&](const char* name, auto& field) {
            auto it = j.find(name);
            if (it != j.end()) Read(*it, field, issues, path + "." + name);
        });
    }
}

// Numbers of the shipped tables (prices, stats, buffs, costs) stay within this, so that every sum and
// product the rules make of them fits an int with room to spare.
inline constexpr long long kTableNumberLimit = 1000000;

// Brings every number of a value (list elements and nested records too) into [lo, hi], one line per
// change. Enumerations, flags and texts are left alone.
template <class T>
void ClampNumbers(T& value, long long lo, long long hi, Issues& issues, const std::string& path) {
    if constexpr (std::is_same_v<T, bool> || std::is_enum_v<T> || std::is_same_v<T, std::string>) {
        return;
    } else if constexpr (std::is_arithmetic_v<T>) {
        double v = static_cast<double>(value);
        if (v >= static_cast<double>(lo) && v <= static_cast<double>(hi)) return;
        T fixed = static_cast<T>(v < static_cast<double>(lo) ? lo : hi);
        issues.Add(path, Json(value).dump() + " out of range", "set to " + Json(fixed).dump());
        value = fixed;
    } else if constexpr (detail::IsList<T>::value) {
        if constexpr (!std::is_same_v<typename T::value_type, bool>)
            for (size_t i = 0; i < value.size(); ++i)
                ClampNumbers(value[i], lo, hi, issues, path + "[" + std::to_string(i) + "]");
    } else {
        static_assert(Record<T>, "no JSON form for this type");
        T::Fields(value, [&](const char* name, auto& field) {
            ClampNumbers(field, lo, hi, issues, path + "." + name);
        });
    }
}

// Text that is not valid UTF-8 is written with replacement characters rather than failing the save.
template <class T>
std::string Dump(const T& value) {
    return Write(value).dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

inline bool IsUtf8(const std::string& text) {
    try {
        (void)Json(text).dump();
        return true;
    } catch (const Json::type_error&) {
        return false;
    }
}

// Reads `text` into a record that already holds its defaults. False when the text is not a JSON object
// at all (the record is untouched); member problems land in `issues`.
template <class T>
bool Parse(const std::string& text, T& out, Issues& issues, const std::string& path) {
    Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return false;
    Read(j, out, issues, path);
    return true;
}

}  // namespace cr::json
