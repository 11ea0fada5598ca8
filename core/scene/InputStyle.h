#pragma once
#include <QString>
#include <QStringView>
#include <optional>

// The input style of a step with an input box: the ten characters at
// positions 125-134.  Style character 1 and 6 are not read; 2-4 size in
// tenths of a point, 5 alignment, 7 bold/italic/underline, 8 font, 9 text
// colour, 10 background colour.  A style character that is not a digit reads
// as 0.  An empty optional means "leave the property as the last step set it".
namespace ket::scene {

enum class TextAlign { Left, Right, Center };

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
    bool operator==(const Rgb &) const = default;
};

struct InputStyleCodes {
    TextAlign align = TextAlign::Left;
    // Points before the screen factor; nullopt for a negative size, which a
    // font cannot take (the setting fails and the old size stays).
    std::optional<double> pointSize;
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> underline;
    std::optional<QString> fontName;
    std::optional<Rgb> foreColor;
    Rgb backColor;
};

InputStyleCodes decodeInputStyle(QStringView style);

// The size every build gives Text1 and Text2 before the style, in points.
inline constexpr double kPlainTextPoints = 9;

} // namespace ket::scene
