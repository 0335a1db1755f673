/*
 * Builds the text of an XDG autostart entry by table-driven escaping: each character found in a
 * table is replaced by its text, others are copied. Exec quoting uses its own table and then the
 * value table on top, so the two layers apply in that order.
 */
#include "platform/linux/desktopEntry.h"

#include <algorithm>
#include <initializer_list>

namespace platform {

namespace {
struct Escape {
    QChar from;
    const char* to;
};

QString fEscaped(const QString& text, std::initializer_list<Escape> table) {
    QString out;
    // The extra 8 leaves room for a few escapes before the string has to grow.
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
        const Escape* hit =
            std::find_if(table.begin(), table.end(), [c](const Escape& e) { return e.from == c; });
        if (hit != table.end()) {
            out += QLatin1String(hit->to);
        } else {
            out += c;
        }
    }
    return out;
}
} // namespace

QString fEntryValue(const QString& text) {
    return fEscaped(text, {{u'\\', "\\\\"}, {u'\n', "\\n"}, {u'\t', "\\t"}, {u'\r', "\\r"}});
}

QString fExecArgument(const QString& program) {
    // Exec escaping runs first and the quoted result then goes through fEntryValue, so one
    // backslash in program ends up as four in the file.
    const QString quoted = fEscaped(
        program, {{u'"', "\\\""}, {u'`', "\\`"}, {u'$', "\\$"}, {u'\\', "\\\\"}, {u'%', "%%"}});
    return fEntryValue(QLatin1Char('"') + quoted + QLatin1Char('"'));
}

QString fAutostartEntryText(const QString& name, const QString& program, bool hidden) {
    // Both values are filled in a single arg call, so a % in the name is never taken as the %2
    // placeholder.
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=%1\n"
                          "Exec=%2\n"
                          "Terminal=false\n")
               .arg(fEntryValue(name), fExecArgument(program)) +
           (hidden ? QStringLiteral("Hidden=true\n") : QString());
}

bool fIsEntryFileName(const QString& name) {
    // A NUL is refused as well, since it would cut the file name short.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QChar(u'\0'));
}

} // namespace platform
