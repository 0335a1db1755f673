// User text that leaves the program: a command or file from the settings turned
// into a login entry's Exec line, an opener's URL or an elevated run's argument.
// Whatever the text, it must come out as exactly the one argument it was, and
// never as something another program reads as an option or a second line.
#include "fileUrlReading.h"
#include "fuzzFail.h"
#include "platform/controlCharacters.h"
#include "platform/linux/desktopEntry.h"
#include "platform/linux/shellRequests.h"
#include "util/textDecoding.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstdint>
#include <cstring>
#include <optional>

namespace {

bool fHasLineBreak(const QString& text) {
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}

// A desktop entry's string value as a reader of such files undoes it:
// \s \n \t \r \\ are escapes; any other backslash makes the value unreadable.
std::optional<QString> fUnescapeValue(const QString& value) {
    QString out;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] != QLatin1Char('\\')) {
            out += value[i];
            continue;
        }
        if (++i == value.size()) {
            return std::nullopt;
        }
        const char16_t c = value[i].unicode();
        const char16_t plain = c == u's'    ? u' '
                               : c == u'n'  ? u'\n'
                               : c == u't'  ? u'\t'
                               : c == u'r'  ? u'\r'
                               : c == u'\\' ? u'\\'
                                            : 0;
        if (plain == 0) {
            return std::nullopt;
        }
        out += QChar(plain);
    }
    return out;
}

// One double-quoted Exec argument: inside the quotes " ` $ \ appear only
// escaped by a backslash, and a percent sign only doubled.
std::optional<QString> fUnquoteExecArgument(const QString& exec) {
    if (exec.size() < 2 || !exec.startsWith(QLatin1Char('"')) || !exec.endsWith(QLatin1Char('"'))) {
        return std::nullopt;
    }
    const QString inner = exec.mid(1, exec.size() - 2);
    const QString reserved = QStringLiteral("\"`$\\");
    QString out;
    for (qsizetype i = 0; i < inner.size(); ++i) {
        const QChar c = inner[i];
        if (c == QLatin1Char('\\') || c == QLatin1Char('%')) {
            const bool escaped =
                i + 1 < inner.size() && (c == QLatin1Char('%') ? inner[i + 1] == QLatin1Char('%')
                                                               : reserved.contains(inner[i + 1]));
            if (!escaped) {
                return std::nullopt;
            }
            out += inner[++i];
        } else if (reserved.contains(c)) {
            return std::nullopt;
        } else {
            out += c;
        }
    }
    return out;
}

void checkDesktopEntry(const QString& text) {
    const QString value = platform::fEntryValue(text);
    if (fHasLineBreak(value) || fUnescapeValue(value) != text) {
        fail("an entry value does not read back", value);
    }
    const QString exec = platform::fExecArgument(text);
    const std::optional<QString> unescaped = fUnescapeValue(exec);
    if (fHasLineBreak(exec) || !unescaped || fUnquoteExecArgument(*unescaped) != text) {
        fail("an Exec argument does not read back", exec);
    }
}

// A local path with every run of slashes made one: the same file to the system.
QByteArray fOneSlash(QByteArray path) {
    while (path.contains("//")) {
        path.replace("//", "/");
    }
    return path;
}

// Whether some file can have this name: no NUL, and every surrogate paired, so
// that the name has bytes.
bool fCanBeAFileName(const QString& path) {
    for (qsizetype i = 0; i < path.size(); ++i) {
        const QChar c = path[i];
        if (c.isNull() || c.isLowSurrogate()) {
            return false;
        }
        if (c.isHighSurrogate()) {
            if (i + 1 == path.size() || !path[i + 1].isLowSurrogate()) {
                return false;
            }
            ++i;
        }
    }
    return true;
}

void checkOpenRequest(const QString& text) {
    const QString folder = QStringLiteral("/home/user");
    const QString path =
        text.startsWith(QLatin1Char('/')) ? text : folder + QLatin1Char('/') + text;
    const std::optional<platform::ProcessRequest> request =
        platform::fOpenRequestArgs(text, folder);
    const bool controls = platform::fControlCharacterIn(text).has_value();
    if (!request) {
        if (!text.isEmpty() && fCanBeAFileName(path) && !controls) {
            fail("a target was dropped", text);
        }
        return;
    }
    if (controls) {
        fail("a target holding a control character was opened", text);
    }
    const QString url = request->args.value(0);
    if (request->args.size() != 1 || url.startsWith(QLatin1Char('-'))) {
        fail("the opener could read its argument as an option", url);
    }
    if (url == text) {
        return; // a link, handed over as it stands
    }
    if (!fCanBeAFileName(path)) {
        fail("a name no file can have was opened", url);
    }
    const std::optional<QByteArray> bytes = fFileUrlPathBytes(url);
    if (!bytes || fOneSlash(*bytes) != fOneSlash(QFile::encodeName(path))) {
        fail("the file URL names another file", url + QStringLiteral(" for ") + path);
    }
}

void checkRunAsRequest(const QString& text) {
    const std::optional<platform::ProcessRequest> request = platform::fRunAsRequestArgs(text);
    if (!request) {
        if (!text.isEmpty() && !platform::fControlCharacterIn(text)) {
            fail("a program was dropped", text);
        }
        return;
    }
    if (platform::fControlCharacterIn(text)) {
        fail("a program holding a control character was run", text);
    }
    const QString arg = request->args.value(0);
    if (request->args.size() != 1 || arg.startsWith(QLatin1Char('-')) ||
        (arg != text && arg != QStringLiteral("./") + text)) {
        fail("the elevated run's argument is not the program", arg);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A command or file reaches the shell requests from the settings file, whose
    // decoding never yields a lone surrogate.
    const QString text =
        fDecodeTextPart(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
    checkDesktopEntry(text);
    checkOpenRequest(text);
    checkRunAsRequest(text);
    // A path can come from elsewhere too (a file dialog, a folder query): the
    // same bytes as UTF-16 give every code unit, lone surrogates and NUL included.
    QString units(qsizetype(size / 2), Qt::Uninitialized);
    std::memcpy(units.data(), data, size_t(units.size()) * sizeof(QChar));
    checkOpenRequest(units);
    return 0;
}
