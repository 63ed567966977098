// The sample league's draws: the suite's generator started from one fixed
// seed, so that every run on every machine makes the same league.  Only
// whole numbers are drawn; nothing here depends on the host's arithmetic.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace sample {

void draw_start();           // back to the fixed seed
int draw(int n);             // 0..n-1
int draw_between(int low, int high);  // low..high
bool draw_percent(int percent);       // true with that chance

// One element of a non-empty list.
template <typename T>
const T& draw_one(const std::vector<T>& items) {
    return items[static_cast<std::size_t>(draw(static_cast<int>(items.size())))];
}

// The items in a drawn order (each order equally likely).
template <typename T>
void draw_shuffle(std::vector<T>& items) {
    for (std::size_t i = items.size(); i > 1; --i) {
        const auto j = static_cast<std::size_t>(draw(static_cast<int>(i)));
        std::swap(items[i - 1], items[j]);
    }
}

}  // namespace sample
