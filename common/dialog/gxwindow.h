// Window objects for dialogs: a window that opens on construction and
// restores the screen on destruction, optionally titled in its top border;
// an alert that waits for a key before it goes; a one-line question; and
// the guard that keeps the text cursor hidden while the program runs.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "common/screen/window.h"

class GXwindow {
public:
    GXwindow(int x, int y, int width, int height, int framed);
    GXwindow(int column_margin, int row_margin);  // framed, centred by margins
    GXwindow();                                   // the whole screen, unframed
    ~GXwindow();
    GXwindow(const GXwindow&) = delete;
    GXwindow& operator=(const GXwindow&) = delete;

    void select();
    void open();
    void close();
    void clear();
    // Prints the text literally (never as a format) into this window and
    // selects the window that was current before again.
    void print(int newline, const char* text);

    void storeTitle(const char* text);
    void setTitle(const char* text);
    void drawTitle();

    // The window of the layer while open; null when closed or when the
    // screen was off at opening.
    WINDOW* handle() const { return window; }
    bool isOpen() const { return opened != 0; }

private:
    std::int16_t x;
    std::int16_t y;
    std::int16_t height;
    std::int16_t width;
    std::int16_t framed;
    std::int16_t opened = 0;
    std::optional<std::string> title;
    WINDOW* window = nullptr;
};

// A window whose destruction waits for the user ("Press <Enter> to
// continue") before it restores the screen.
class GXalert : public GXwindow {
public:
    GXalert(int x, int y, int width, int height, int framed);
    GXalert(const char* text, int row);  // one line, centred on the screen
    ~GXalert();
};

// Selects the digit form of the question constructors.
struct DigitAnswer {};
inline constexpr DigitAnswer digit_answer{};

// Asks one question in its constructor and keeps the answer; the window
// is closed again when the constructor returns.
class GXquery : public GXwindow {
public:
    explicit GXquery(const char* question);           // yes/no on row 2
    GXquery(int row, const char* question);           // yes/no
    GXquery(DigitAnswer, const char* question);       // digit on row 2
    GXquery(DigitAnswer, int row, const char* question);

    // Yes/no: 1 or 0.  Digit form: 0..9, or the Enter code.
    std::int16_t answer() const { return answer_; }

private:
    std::int16_t answer_ = 0;
};

// While one lives the text cursor is hidden.  A program holds one static
// instance, so the cursor is hidden from before main to after it.
class cursorControl {
public:
    cursorControl();
    ~cursorControl();
    cursorControl(const cursorControl&) = delete;
    cursorControl& operator=(const cursorControl&) = delete;
};
