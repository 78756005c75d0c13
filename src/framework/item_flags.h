#pragma once

#include <algorithm>
#include <span>

namespace game {

// A group of like targets has one flag for each.
inline constexpr int kItemOpen = 0;
inline constexpr int kItemDone = 1;
inline constexpr int kGroupDone = 2;
inline constexpr int kGroupClosed = 5;

inline bool allAre(std::span<const int> flags, int value) {
    return std::ranges::all_of(flags, [value](int flag) { return flag == value; });
}

/// The group test. It holds once: when every flag reads `from`, and then it turns them all to `to`.
inline bool groupCompletes(std::span<int> flags, int from = kItemDone, int to = kGroupDone) {
    if (!allAre(flags, from))
        return false;
    std::ranges::fill(flags, to);
    return true;
}

} // namespace game
