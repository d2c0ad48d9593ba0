#pragma once

#include <cstddef>
#include <string_view>

namespace gh {

/// The name of an asset of the module at hand; empty for none. Names are written as literals (`"room2"_pic`,
/// `"room2PotHM"_hit`, `"soundLit"_snd`), which keeps the kinds apart and lets a test find every one of them.
template <typename Kind>
struct AssetName {
    std::string_view text;
    explicit operator bool() const { return !text.empty(); }
    bool operator==(const AssetName&) const = default;
};

using PictureName = AssetName<class Image>;
using HitMapName = AssetName<class HitMap>;
using SoundName = AssetName<struct Sound>;

constexpr PictureName operator""_pic(const char* text, std::size_t length) {
    return {{text, length}};
}
constexpr HitMapName operator""_hit(const char* text, std::size_t length) {
    return {{text, length}};
}
constexpr SoundName operator""_snd(const char* text, std::size_t length) {
    return {{text, length}};
}

}  // namespace gh
