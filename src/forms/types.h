#pragma once

#include <cstdint>
#include <string>

namespace korvel::forms {

// Colours as stored numbers: 0x00BBGGRR.
using Color = std::uint32_t;

namespace colors {
inline constexpr Color Black = 0x00000000;
inline constexpr Color White = 0x00FFFFFF;
inline constexpr Color Yellow = 0x0000FFFF;
inline constexpr Color LightYellow = 0x00C0FFFF;
inline constexpr Color Green = 0x0000FF00;
inline constexpr Color Orange = 0x000080FF;
inline constexpr Color LightBlue = 0x00FFFF80;
inline constexpr Color ButtonFace = 0x8000000F; // system colour: button face
inline constexpr Color WindowBackground = 0x80000005;
inline constexpr Color WindowText = 0x80000008;
inline constexpr Color AppWorkspace = 0x8000000C;
} // namespace colors

struct Font {
    std::string name = "MS Sans Serif";
    double size = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const Font&) const = default;
};

// Place and size in twips (1440 to the inch).
struct Rect {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const Rect&) const = default;
};

struct Size {
    int width = 0, height = 0;
    bool operator==(const Size&) const = default;
};

enum class Alignment { Left = 0, Right = 1, Center = 2 };

// Key codes as the key handlers see them.
namespace keys {
inline constexpr int Backspace = 8;
inline constexpr int Tab = 9;
inline constexpr int Enter = 13;
inline constexpr int Escape = 27;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int Delete = 46;
} // namespace keys

// Whether a mistake of the caller (a hidden menu entry chosen, a control of an unloaded window touched)
// is reported: always, as this exception.
struct FormsError : std::exception {
    explicit FormsError(std::string m) : message(std::move(m)) {}
    const char* what() const noexcept override { return message.c_str(); }
    std::string message;
};

} // namespace korvel::forms
