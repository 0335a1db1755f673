// The settings store on arbitrary bytes: a file, and a request to write (or
// remove) one key. The input is the file's bytes, then optionally a NUL and the
// request "section<US>key<US>value" (US = 0x1F); without a value the key is
// removed, without a request the program's own section and gaugeSize are used.
// A plain settings file is therefore a seed as it stands.
#include "fuzzFail.h"
#include "settings/globals.h"
#include "settings/iniText.h"
#include "settings/settingsKeys.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <optional>

namespace {

struct Request {
    QString section = PLANET_SECTION;
    QString key = QStringLiteral("gaugeSize");
    std::optional<QString> value = QStringLiteral("50");
};

void splitInput(const QByteArray& input, QByteArray& file, Request& request) {
    const qsizetype nul = input.lastIndexOf('\0');
    file = nul < 0 ? input : input.first(nul);
    if (nul < 0) {
        return;
    }
    const QList<QByteArray> fields = input.sliced(nul + 1).split('\x1f');
    if (fields.size() < 2) {
        return;
    }
    request.section = QString::fromUtf8(fields[0]);
    request.key = QString::fromUtf8(fields[1]);
    request.value = fields.size() > 2 ? std::optional(QString::fromUtf8(fields[2])) : std::nullopt;
}

bool isBlank(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// What a reader gets back for a written value: line breaks became blanks, blanks
// around it are gone, one pair of matching quotes is dropped, and it is cut to the
// longest value a read returns without splitting a character.
QString fExpectedReadBack(QString value) {
    value.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    while (!value.isEmpty() && isBlank(value.front())) {
        value.remove(0, 1);
    }
    while (!value.isEmpty() && isBlank(value.back())) {
        value.chop(1);
    }
    if (value.size() >= 2 &&
        (value.front() == QLatin1Char('"') || value.front() == QLatin1Char('\'')) &&
        value.back() == value.front()) {
        value = value.mid(1, value.size() - 2);
    }
    if (value.size() > INI_MAX_VALUE_LENGTH) {
        value.truncate(value[INI_MAX_VALUE_LENGTH - 1].isHighSurrogate() ? INI_MAX_VALUE_LENGTH - 1
                                                                         : INI_MAX_VALUE_LENGTH);
    }
    return value;
}

// Names any writer must accept: a word for the key, printable text for the section.
bool fIsPlainKey(const QString& key) {
    if (key.isEmpty()) {
        return false;
    }
    for (const QChar c : key) {
        if (!(c.isLetterOrNumber() && c.unicode() < 0x80) && c != QLatin1Char('_')) {
            return false;
        }
    }
    return true;
}

bool fIsPlainSection(const QString& section) {
    if (section.isEmpty() || isBlank(section.front()) || isBlank(section.back())) {
        return false;
    }
    for (const QChar c : section) {
        if (c.unicode() < 0x20 || c.unicode() >= 0x7F || c == QLatin1Char(']')) {
            return false;
        }
    }
    return true;
}

bool fSameName(const QString& a, const QString& b) {
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

// The file with every line break (LF, CR LF, a lone CR) written as LF.
QByteArray fWithFeeds(const QByteArray& bytes) {
    QByteArray result;
    result.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const bool crLf = bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n';
        if (!crLf) {
            result += bytes[i] == '\r' ? '\n' : bytes[i];
        }
    }
    return result;
}

// Which kinds of line break the bytes hold: 1 LF, 2 CR LF, 4 a lone CR.
int fBreakKinds(const QByteArray& bytes) {
    int kinds = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n') {
            kinds |= i > 0 && bytes[i - 1] == '\r' ? 2 : 1;
        } else if (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n')) {
            kinds |= 4;
        }
    }
    return kinds;
}

qsizetype fLineBreaks(const QByteArray& bytes) {
    return fWithFeeds(bytes).count('\n');
}

// The bytes the write removed and added, between the longest common start and end.
void changedParts(const QByteArray& before, const QByteArray& after, QByteArray& removed,
                  QByteArray& added) {
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype prefix = 0;
    while (prefix < shorter && before[prefix] == after[prefix]) {
        ++prefix;
    }
    qsizetype suffix = 0;
    while (suffix < shorter - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix]) {
        ++suffix;
    }
    removed = before.sliced(prefix, before.size() - prefix - suffix);
    added = after.sliced(prefix, after.size() - prefix - suffix);
}

void checkOnlyOneLineChanged(const QByteArray& before, const QByteArray& after,
                             const Request& request) {
    QByteArray removed;
    QByteArray added;
    changedParts(before, after, removed, added);
    // A removal takes one whole line with its break; a write edits one line in
    // place or adds at most a break, a section header and the key line.
    if (fLineBreaks(removed) > (request.value ? 0 : 1)) {
        fail("a write touched more than the key's own line", QString::fromUtf8(removed));
    }
    if (fLineBreaks(added) > (request.value ? 3 : 0)) {
        fail("a write added more lines than a section and a key", QString::fromUtf8(added));
    }
}

void checkOtherKeysKeptTheirValues(const QByteArray& before, const QByteArray& after,
                                   const Request& request) {
    QStringList sections{PLANET_SECTION, request.section};
    for (const QString& section : sections) {
        for (const SettingKey& row : settingsKeys()) {
            const QString name = QLatin1String(row.name);
            if (fSameName(section, request.section) && fSameName(name, request.key)) {
                continue;
            }
            if (fIniRead(before, section, name) != fIniRead(after, section, name)) {
                fail("another key changed its value", section + QLatin1Char('/') + name);
            }
        }
    }
}

void checkWrittenValueReadsBack(const QByteArray& before, const QByteArray& after,
                                const Request& request) {
    const bool plain = fIsPlainSection(request.section) && fIsPlainKey(request.key);
    if (!request.value || (!plain && after == before)) {
        return; // a removal may uncover a later duplicate; a refused name changes nothing
    }
    const QString expected = fExpectedReadBack(*request.value);
    const QString got = fIniRead(after, request.section, request.key);
    if (got != expected) {
        fail("the written value does not read back", got + QStringLiteral(" != ") + expected);
    }
    if (fIniWrite(after, request.section, request.key, request.value) != after) {
        fail("writing the same value again changed the file");
    }
}

// LF, CR LF and a lone CR are the same line break to a reader.
void checkEveryBreakReadsAlike(const QByteArray& file, const Request& request) {
    const QByteArray feeds = fWithFeeds(file);
    if (fIniRead(file, request.section, request.key) !=
        fIniRead(feeds, request.section, request.key)) {
        fail("a line break read differently from LF",
             request.section + QLatin1Char('/') + request.key);
    }
    for (const SettingKey& row : settingsKeys()) {
        const QString name = QLatin1String(row.name);
        if (fIniRead(file, PLANET_SECTION, name) != fIniRead(feeds, PLANET_SECTION, name)) {
            fail("a line break read differently from LF", name);
        }
    }
}

// A file that breaks its lines one way gets its new lines broken the same way.
void checkNewLinesUseTheFileBreak(const QByteArray& before, const QByteArray& after) {
    const int kinds = fBreakKinds(before);
    const bool oneKind = kinds == 1 || kinds == 2 || kinds == 4;
    if (oneKind && fBreakKinds(after) != kinds) {
        fail("a write added a line break the file does not use");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    QByteArray file;
    Request request;
    splitInput(input, file, request);

    if (fIniRead(file, request.section, request.key).size() > INI_MAX_VALUE_LENGTH) {
        fail("a read returned more than the longest value");
    }
    const QByteArray written = fIniWrite(file, request.section, request.key, request.value);
    checkEveryBreakReadsAlike(file, request);
    checkOnlyOneLineChanged(file, written, request);
    checkNewLinesUseTheFileBreak(file, written);
    checkOtherKeysKeptTheirValues(file, written, request);
    checkWrittenValueReadsBack(file, written, request);
    return 0;
}
