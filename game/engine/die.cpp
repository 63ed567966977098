// The die over the platform generator.

#include "game/engine/die.h"

#include <utility>

#include "platform/random.h"

namespace {

DieSource* source = nullptr;

}  // namespace

DieSource* set_die_source(DieSource* fresh) { return std::exchange(source, fresh); }
DieSource* die_source() { return source; }

std::uint32_t roll(std::uint32_t n) {
    // A replaced source is told n, the platform generator is not; both values are scaled alike.
    int value = source ? source->next(n) : platform::gen_next();
    return platform::gen_scale(value, n);
}

// A value of 16384 gives roll(6) = 3, hence d(6) = 4.
std::uint32_t d(std::uint32_t n) { return roll(n) + 1; }
