// The form loop.

#include "common/dialog/form.h"

#include "common/input/keys.h"

namespace form_detail {

std::int16_t run_form(const FieldAt& field, int first, int last, int enter_mode, FieldPicker pick,
                      std::int16_t w1, std::int16_t w2, std::int16_t w3, std::int16_t w4) {
    // Each round edits field i, then turns the key left in last_exit_key into the next i; the loop
    // ends once i passes last. An empty range returns first without editing anything.
    int i = first;
    while (i <= last) {
        field(i).edit(0, 0, 0, 0);
        int k = last_exit_key;
        bool enter_picks = false;
        if (k == KEY_ENTER) {
            // Enter is translated before the switch so that it shares the Tab or F9 case. In
            // another mode it stays KEY_ENTER, reaches the default and edits the same field again.
            if (enter_mode == 0) {
                k = KEY_TAB;
            } else if (enter_mode == 1) {
                k = KEY_F9;
                enter_picks = true;
            }
        }
        switch (k) {
            case KEY_F10:
            case KEY_ESC:
                i = last + 1;
                break;
            case KEY_UP:
            case KEY_SHIFT_TAB:
                if (i > first) --i;
                break;
            case KEY_F9:
                if (field(i).pickerMode() == 1 && pick) {
                    // The picked text is freed at the end of this statement, so setText must not
                    // keep the pointer. The form stays on this field.
                    field(i).setText(pick(w1, w2, w3, w4).get());
                    break;
                }
                if (!enter_picks) break;
                [[fallthrough]];  // Enter in pick mode on a plain field moves on
            case KEY_DOWN:
            case KEY_TAB:
                ++i;
                // Short forms are left past their last field; longer ones
                // stay on it until F10 or Esc.
                if (i > last && last - first > 1) i = last;
                break;
            case KEY_F2:
                clear_range([&field](int j) -> GXfield& { return field(j); }, first, last);
                i = first;
                break;
            case KEY_F3:
                field(i).clear();
                break;
            default:
                break;
        }
    }
    return static_cast<std::int16_t>(i);
}

std::int16_t clear_range(const std::function<GXfield&(int)>& field, int first, int last) {
    for (int i = first; i <= last; ++i) field(i).clear();
    return static_cast<std::int16_t>(last + 1);
}

}  // namespace form_detail
