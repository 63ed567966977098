// The form loop over an array of fields: Enter, Tab and the arrows walk
// the fields, F2 clears them all, F3 one, F9 fills a field from the form's
// pick callback, F10 and Esc leave.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>

#include "common/dialog/field.h"

namespace form_detail {
using FieldAt = std::function<AMfield&(int)>;
// The loop reaches its fields only through the accessor, so one compiled function serves arrays of
// objects and arrays of pointers of any field type. The words w1 to w4 go unchanged to pick; the
// fields' own edit calls get zeros.
std::int16_t run_form(const FieldAt& field, int first, int last, int enter_mode, FieldPicker pick,
                      std::int16_t w1, std::int16_t w2, std::int16_t w3, std::int16_t w4);
// Takes the base type GXfield, since clearing needs no picker mode. That lets run_form and the
// plain GXfield template below share it.
std::int16_t clear_range(const std::function<GXfield&(int)>& field, int first, int last);
}  // namespace form_detail

// Enter mode 0 makes Enter act as Tab, 1 as F9 (pick mode); any other
// mode leaves Enter without effect.  Returns last + 1 when left.
template <std::derived_from<AMfield> Field>
std::int16_t edit_field_range(Field* fields, int first, int last, int enter_mode, FieldPicker pick,
                              std::int16_t w1 = 0, std::int16_t w2 = 0, std::int16_t w3 = 0, std::int16_t w4 = 0) {
    // The index is applied to a Field pointer, so it steps by the size of the real type.
    // Converting the array to an AMfield pointer first would step wrongly for a larger derived
    // class.
    return form_detail::run_form([fields](int i) -> AMfield& { return fields[i]; }, first, last, enter_mode, pick,
                                 w1, w2, w3, w4);
}

// Turns a count into an inclusive range: 4 fields become 0 to 3, and leaving the form returns 4. A
// count of 0 gives 0 to -1, which edits nothing and returns 0.
template <std::derived_from<AMfield> Field>
std::int16_t edit_fields(Field* fields, int count, int enter_mode, FieldPicker pick, std::int16_t w1 = 0,
                         std::int16_t w2 = 0, std::int16_t w3 = 0, std::int16_t w4 = 0) {
    return edit_field_range(fields, 0, count - 1, enter_mode, pick, w1, w2, w3, w4);
}

// For fields that do not lie in one array. Each pointer the loop visits is dereferenced without a
// test, so none from first to last may be null.
template <std::derived_from<AMfield> Field>
std::int16_t edit_field_ptr_range(Field* const* fields, int first, int last, int enter_mode, FieldPicker pick,
                                  std::int16_t w1 = 0, std::int16_t w2 = 0, std::int16_t w3 = 0,
                                  std::int16_t w4 = 0) {
    return form_detail::run_form([fields](int i) -> AMfield& { return *fields[i]; }, first, last, enter_mode, pick,
                                 w1, w2, w3, w4);
}

template <std::derived_from<AMfield> Field>
std::int16_t edit_field_ptrs(Field* const* fields, int count, int enter_mode, FieldPicker pick, std::int16_t w1 = 0,
                             std::int16_t w2 = 0, std::int16_t w3 = 0, std::int16_t w4 = 0) {
    return edit_field_ptr_range(fields, 0, count - 1, enter_mode, pick, w1, w2, w3, w4);
}

// Clears first to last inclusive and returns last + 1, the same value a form over that range
// returns when left.
template <std::derived_from<AMfield> Field>
std::int16_t clear_field_range(Field* fields, int first, int last) {
    return form_detail::clear_range([fields](int i) -> GXfield& { return fields[i]; }, first, last);
}

template <std::derived_from<AMfield> Field>
std::int16_t clear_fields(Field* fields, int count) {
    return clear_field_range(fields, 0, count - 1);
}

// The pointer form of the range clear; every entry in the range must point to a field.
template <std::derived_from<AMfield> Field>
std::int16_t clear_field_ptr_range(Field* const* fields, int first, int last) {
    return form_detail::clear_range([fields](int i) -> GXfield& { return *fields[i]; }, first, last);
}

template <std::derived_from<AMfield> Field>
std::int16_t clear_field_ptrs(Field* const* fields, int count) {
    return clear_field_ptr_range(fields, 0, count - 1);
}

// Accepts plain GXfield arrays, which the form loop cannot edit because it asks each field for its
// pickerMode.
template <std::derived_from<GXfield> Field>
std::int16_t clear_gxfield_range(Field* fields, int first, int last) {
    return form_detail::clear_range([fields](int i) -> GXfield& { return fields[i]; }, first, last);
}
