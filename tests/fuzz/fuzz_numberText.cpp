// Number text on arbitrary input: the whole input is read with Val, and its
// first bytes are taken as the bits of a double and of a float for the number
// writers, whose text must read back with Val close to the number written.
#include "fuzzFail.h"
#include "util/errorReport.h"
#include "util/numberText.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <algorithm>
#include <bit>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace {

template <class T> T fBitsAt(const std::uint8_t* data, std::size_t size) {
    unsigned char bytes[sizeof(T)] = {};
    std::memcpy(bytes, data, std::min(size, sizeof(T)));
    return std::bit_cast<T>(bytes);
}

bool fRaisesOverflow(const auto& call) {
    try {
        call();
        return false;
    } catch (const planetError& e) {
        return e.number == 6;
    }
}

void checkVal(const QString& text) {
    const double value = Val(text);
    if (std::isnan(value)) {
        fail("Val gave NaN", text);
    }
    if (Val(QStringLiteral(" \t") + text) != value) {
        fail("leading blanks changed Val", text);
    }
}

// |a - b| within `relative` of |b|.
bool fClose(double a, double b, double relative) {
    return std::fabs(a - b) <= relative * std::fabs(b);
}

void checkStrSingle(float single) {
    if (!std::isfinite(single)) {
        if (!fRaisesOverflow([&] { fStrSingle(double(single)); })) {
            fail("fStrSingle accepted a value outside the single range");
        }
        return;
    }
    static const QRegularExpression form(
        QStringLiteral("^[ -](0|[1-9][0-9]*|[0-9]*\\.[0-9]*[1-9])(E[+-][0-9]{2,})?$"));
    const QString text = fStrSingle(double(single));
    if (!form.match(text).hasMatch() || (text.front() == QLatin1Char('-')) != (single < 0)) {
        fail("fStrSingle wrote an unexpected form", text);
    }
    // Seven significant digits: off by at most half a unit in the seventh.
    if (!fClose(Val(text), double(single), 5.000001e-7)) {
        fail("fStrSingle does not read back", text);
    }
}

void checkRoundLong(double v) {
    std::fesetround(FE_TONEAREST);
    const double nearest = std::nearbyint(v); // ties to even in this rounding mode
    const bool fits = nearest >= double(std::numeric_limits<qint32>::min()) &&
                      nearest <= double(std::numeric_limits<qint32>::max());
    if (!fits) {
        if (!fRaisesOverflow([&] { fRoundLong(v); })) {
            fail("fRoundLong accepted a value outside the Long range");
        }
        return;
    }
    if (fRoundLong(v) != qint32(nearest)) {
        fail("fRoundLong rounded wrongly", QString::number(v, 'g', 17));
    }
}

void checkNumberText15(double v) {
    const QString text = fNumberText15(v);
    if (!std::isfinite(v)) {
        return;
    }
    static const QRegularExpression form(QStringLiteral("^-?(0|[1-9][0-9]*)(\\.[0-9]*[1-9])?$"));
    if (!form.match(text).hasMatch()) {
        fail("fNumberText15 wrote an unexpected form", text);
    }
    // Fifteen significant digits, then Val's own rounding to the nearest double.
    // Only the very largest doubles round up to a text beyond the double range.
    const double back = Val(text);
    constexpr double roundsOutOfRange = 1.797693134862315e308;
    if (std::isinf(back) ? std::fabs(v) < roundsOutOfRange
                         : !fClose(back, v, 5e-15 + 2 * std::numeric_limits<double>::epsilon())) {
        fail("fNumberText15 does not read back", text);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    checkVal(QString::fromUtf8(bytes));
    checkVal(QString::fromLatin1(bytes));

    const double number = fBitsAt<double>(data, size);
    checkStrSingle(fBitsAt<float>(data, size));
    checkStrSingle(float(number));
    checkRoundLong(number);
    checkNumberText15(number);
    // The number a text stands for must survive the writers as well.
    const double parsed = Val(QString::fromLatin1(bytes));
    checkStrSingle(float(parsed));
    checkRoundLong(parsed);
    checkNumberText15(parsed);
    return 0;
}
