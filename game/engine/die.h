// The game's die.  Every random decision of the engine draws through this
// one object: roll(n) = value * n / 32768 in unsigned 32 bits (0..n-1) and
// d(n) = roll(n) + 1 (1..n), where value is the next 15-bit value of the
// platform generator.  Tests replace the source of the values.
#pragma once

#include <cstdint>

class DieSource {
public:
    virtual ~DieSource() = default;
    // The next 15-bit value for a draw of n faces.
    virtual int next(std::uint32_t n) = 0;
};

// Null restores the platform generator.  Returns the source it replaced.
DieSource* set_die_source(DieSource* source);
DieSource* die_source();

std::uint32_t roll(std::uint32_t n);
std::uint32_t d(std::uint32_t n);
