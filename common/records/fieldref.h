// Named fields of byte-image records.  A record keeps its bytes exactly as
// they are stored on disk; each field is read and written little-endian at
// its fixed offset.  On a writable record a field reads and assigns like a
// plain integer of its width (++, +=, -= wrap at that width); on a constant
// record it yields the value.  The writable form is a small proxy: `auto`
// keeps the proxy, and printf-like calls want value() (the format check
// refuses the proxy itself).
#pragma once

#include <cstdint>
#include <type_traits>

#include "common/records/codec.h"

template <typename T>
T load_field(const std::uint8_t* p) {
    if constexpr (std::is_same_v<T, std::uint8_t>) return get_u8(p);
    else if constexpr (std::is_same_v<T, std::int8_t>) return get_i8(p);
    else if constexpr (std::is_same_v<T, std::uint16_t>) return get_u16(p);
    else if constexpr (std::is_same_v<T, std::int16_t>) return get_i16(p);
    else if constexpr (std::is_same_v<T, std::uint32_t>) return get_u32(p);
    else {
        static_assert(std::is_same_v<T, std::int32_t>, "fields are 8, 16 or 32 bits wide");
        return get_i32(p);
    }
}

template <typename T>
void store_field(std::uint8_t* p, T v) {
    if constexpr (std::is_same_v<T, std::uint8_t>) put_u8(p, v);
    else if constexpr (std::is_same_v<T, std::int8_t>) put_i8(p, v);
    else if constexpr (std::is_same_v<T, std::uint16_t>) put_u16(p, v);
    else if constexpr (std::is_same_v<T, std::int16_t>) put_i16(p, v);
    else if constexpr (std::is_same_v<T, std::uint32_t>) put_u32(p, v);
    else put_i32(p, v);
}

template <typename T>
class FieldRef {
public:
    explicit FieldRef(std::uint8_t* at) : at_(at) {}
    FieldRef(const FieldRef&) = default;

    operator T() const { return load_field<T>(at_); }
    T value() const { return load_field<T>(at_); }

    FieldRef& operator=(T v) {
        store_field<T>(at_, v);
        return *this;
    }
    FieldRef& operator=(const FieldRef& other) { return *this = other.value(); }
    FieldRef& operator+=(int n) { return *this = static_cast<T>(value() + n); }
    FieldRef& operator-=(int n) { return *this = static_cast<T>(value() - n); }
    FieldRef& operator++() { return *this += 1; }
    FieldRef& operator--() { return *this -= 1; }
    T operator++(int) {
        T old = value();
        *this += 1;
        return old;
    }
    T operator--(int) {
        T old = value();
        *this -= 1;
        return old;
    }

private:
    std::uint8_t* at_;
};

// Declares the accessor pair of one field inside a record that holds its
// image in a member array `bytes`.
#define GX_FIELD(type, name, offset)                                          \
    static_assert((offset) + sizeof(type) <= sizeof(bytes), #name " lies outside the record"); \
    FieldRef<type> name() { return FieldRef<type>(bytes + (offset)); }      \
    type name() const { return load_field<type>(bytes + (offset)); }
