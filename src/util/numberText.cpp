/*
 * Converts between doubles and the locale-free decimal text of the settings file. Val copies the
 * leading number's sign, digits, point and exponent into an ASCII buffer and parses it with
 * strtod_l in the C locale. For output, fDecimalDigits rounds a value to a digit string and the
 * power of ten of its first digit. fFixedText or fExponentText then lays those digits out:
 * fStrSingle picks between the two by exponent, and fNumberText15 always uses fixed text.
 */
#include "util/numberText.h"

#include "util/errorReport.h"

#include <QByteArray>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <string>

namespace {

bool isDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Only space and tab are skipped, so a newline before the number ends the scan with no number.
bool isBlank(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// Copies the digits at text[pos...] into out and returns the position after them.
qsizetype takeDigits(const QString& text, qsizetype pos, QByteArray& out) {
    while (pos < text.size() && isDigit(text[pos])) {
        out.append(char(text[pos].unicode()));
        ++pos;
    }
    return pos;
}

qsizetype takeSign(const QString& text, qsizetype pos, QByteArray& out) {
    if (pos < text.size() && (text[pos] == QLatin1Char('+') || text[pos] == QLatin1Char('-'))) {
        out.append(char(text[pos].unicode()));
        ++pos;
    }
    return pos;
}

// The exponent part at text[pos...], or nothing when no digit follows the "e" and its sign.
void takeExponent(const QString& text, qsizetype pos, QByteArray& out) {
    if (pos >= text.size() || (text[pos] != QLatin1Char('e') && text[pos] != QLatin1Char('E'))) {
        return;
    }
    // Built apart so that "1e" or "1e+" with no digits leaves the number as 1.
    QByteArray exponent("e");
    const qsizetype afterSign = takeSign(text, pos + 1, exponent);
    const qsizetype afterDigits = takeDigits(text, afterSign, exponent);
    if (afterDigits > afterSign) {
        out.append(exponent);
    }
}

// The decimal digits of |v| rounded to `significant` digits, and the power of
// ten of the first one: v ~ 0.d1d2d3... * 10^(exponent + 1).
struct Digits {
    std::string digits; // no trailing zeros, at least one digit
    // 123.45 gives digits "12345" and exponent 2; 0.05 gives "5" and -2.
    int exponent;
};

Digits fDecimalDigits(double v, int significant) {
    char buffer[64];
    // For 123.45 with 7 significant digits this writes "1.234500e+02"; the digits around the point
    // become "1234500", and then the trailing zeros are cut.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(v),
                                      std::chars_format::scientific, significant - 1);
    const std::string text(buffer, result.ptr);
    const std::size_t e = text.find('e');
    std::string digits = text.substr(0, 1) + (e > 2 ? text.substr(2, e - 2) : std::string());
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }
    return {digits, std::stoi(text.substr(e + 1))};
}

// digits placed around the decimal point for the given exponent, without exponent notation.
std::string fFixedText(const Digits& d) {
    const int count = int(d.digits.size());
    if (d.exponent < 0) {
        // For 0.05, one zero goes after the point and then "5", giving ".05".
        return "." + std::string(std::size_t(-d.exponent - 1), '0') + d.digits;
    }
    // "4" with exponent 2 is padded to "400".
    if (d.exponent + 1 >= count) {
        return d.digits + std::string(std::size_t(d.exponent + 1 - count), '0');
    }
    const std::size_t integerDigits = std::size_t(d.exponent) + 1;
    return d.digits.substr(0, integerDigits) + "." + d.digits.substr(integerDigits);
}

// "1.234568E+08", "1E-05": at least two exponent digits.
std::string fExponentText(const Digits& d) {
    std::string mantissa = d.digits.substr(0, 1);
    if (d.digits.size() > 1) {
        mantissa += "." + d.digits.substr(1);
    }
    // Exponent -5 gives "1E-05", and exponent 12 gives "1E+12".
    const int magnitude = std::abs(d.exponent);
    return mantissa + (d.exponent < 0 ? "E-" : "E+") + (magnitude < 10 ? "0" : "") +
           std::to_string(magnitude);
}

} // namespace

double Val(const QString& text) {
    qsizetype pos = 0;
    while (pos < text.size() && isBlank(text[pos])) {
        ++pos;
    }
    QByteArray number;
    pos = takeSign(text, pos, number);
    const qsizetype signEnd = number.size();
    pos = takeDigits(text, pos, number);
    if (pos < text.size() && text[pos] == QLatin1Char('.')) {
        number.append('.');
        pos = takeDigits(text, pos + 1, number);
    }
    // A lone sign or point is no number: "-." leaves no digit and gives 0.
    const bool hasDigit = number.size() - signEnd > (number.contains('.') ? 1 : 0);
    if (!hasDigit) {
        return 0.0;
    }
    takeExponent(text, pos, number);
    // The C locale, whatever the user's: "." is always the decimal point.
    // Overflow gives an infinity, underflow zero.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return strtod_l(number.constData(), nullptr, cLocale);
}

QString fStrSingle(double v) {
    // The value is narrowed to float first, so the digits are those of the single-precision value,
    // and too large a value becomes non-finite.
    const float single = float(v);
    if (!std::isfinite(single)) {
        raiseError(6, QStringLiteral("Overflow"));
    }
    // Negative zero also compares equal and prints as " 0".
    if (single == 0.0f) {
        return QStringLiteral(" 0");
    }
    const Digits d = fDecimalDigits(double(single), 7);
    // 10000000 gives " 1E+07", 0.0001 gives " .0001", and 0.00001 gives " 1E-05".
    const bool exponentForm = d.exponent >= 7 || d.exponent < -4;
    const std::string body = exponentForm ? fExponentText(d) : fFixedText(d);
    return QString::fromLatin1((single < 0 ? "-" : " ") + body);
}

qint32 fRoundLong(double v) {
    const double below = std::floor(v);
    const double fraction = v - below;
    double rounded = below;
    // 2.5 stays 2, 3.5 becomes 4, and -2.5 (floor -3, fmod -1) becomes -2.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0)) {
        rounded = below + 1.0;
    }
    constexpr double lowest = std::numeric_limits<qint32>::min();
    constexpr double highest = std::numeric_limits<qint32>::max();
    // Negated so that a NaN, which fails both comparisons, raises the error too.
    if (!(rounded >= lowest && rounded <= highest)) {
        raiseError(6, QStringLiteral("Overflow"));
    }
    return qint32(rounded);
}

QString fNumberText15(double v) {
    if (!std::isfinite(v)) {
        return std::isnan(v) ? QStringLiteral("nan")
                             : (v < 0 ? QStringLiteral("-inf") : QStringLiteral("inf"));
    }
    if (v == 0.0) {
        return QStringLiteral("0");
    }
    const Digits d = fDecimalDigits(v, 15);
    std::string body = fFixedText(d);
    // 0.5 comes back from fFixedText as ".5" and gets its leading zero here.
    if (body.front() == '.') {
        body.insert(body.begin(), '0');
    }
    return QString::fromLatin1((v < 0 ? "-" : "") + body);
}
