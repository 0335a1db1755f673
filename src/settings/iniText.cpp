#include "settings/iniText.h"

#include "util/textDecoding.h"

#include <QByteArrayView>
#include <algorithm>
#include <vector>

namespace {

constexpr QByteArrayView utf8Bom("\xEF\xBB\xBF");

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

QByteArrayView trimmed(QByteArrayView bytes) {
    qsizetype begin = 0;
    qsizetype end = bytes.size();
    while (begin < end && isBlank(bytes[begin])) {
        ++begin;
    }
    while (end > begin && isBlank(bytes[end - 1])) {
        --end;
    }
    return bytes.sliced(begin, end - begin);
}

// One line of the file: [begin, end) is its text without the line break,
// next is where the following line starts. LF, CR LF and a lone CR each end a
// line, as they do for the profile functions; only a last line may have none.
struct Line {
    qsizetype begin;
    qsizetype end;
    qsizetype next;
    bool hasBreak() const { return next > end; }
};

enum class LineKind { Other, Section, Key };

struct ParsedLine {
    LineKind kind = LineKind::Other;
    QByteArrayView name;  // section name, or key as stored
    QByteArrayView value; // trimmed, quotes still on
};

ParsedLine fParseLine(QByteArrayView text) {
    const QByteArrayView line = trimmed(text);
    if (line.startsWith('[')) {
        const qsizetype close = line.lastIndexOf(']');
        if (close > 0) {
            return {LineKind::Section, trimmed(line.sliced(1, close - 1)), {}};
        }
    }
    if (line.startsWith(';')) {
        return {};
    }
    const qsizetype equals = line.indexOf('=');
    if (equals < 0) {
        return {};
    }
    return {LineKind::Key, trimmed(line.first(equals)), trimmed(line.sliced(equals + 1))};
}

char fAsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool fIsAsciiBytes(QByteArrayView bytes) {
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool fIsAscii(const QString& text) {
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
}

// Two ASCII names are compared byte by byte, without decoding: the case rules
// of ASCII are the comparison's own.
bool fNameMatches(QByteArrayView stored, const QString& wanted) {
    if (fIsAsciiBytes(stored) && fIsAscii(wanted)) {
        return stored.size() == wanted.size() &&
               std::equal(stored.begin(), stored.end(), wanted.cbegin(), [](char s, QChar w) {
                   return fAsciiLower(s) == fAsciiLower(char(w.unicode()));
               });
    }
    return fDecodeTextPart(stored).compare(wanted, Qt::CaseInsensitive) == 0;
}

QString fValueText(QByteArrayView stored) {
    if (stored.size() >= 2 && (stored.front() == '"' || stored.front() == '\'') &&
        stored.back() == stored.front()) {
        stored = stored.sliced(1, stored.size() - 2);
    }
    QString value = fDecodeTextPart(stored);
    if (value.size() > INI_MAX_VALUE_LENGTH) {
        qsizetype keep = INI_MAX_VALUE_LENGTH;
        if (value[keep - 1].isHighSurrogate()) {
            --keep; // never leave half a character behind
        }
        value.truncate(keep);
    }
    return value;
}

// Where the first line break at or after from starts; the end when there is none.
qsizetype fBreakAt(QByteArrayView bytes, qsizetype from) {
    while (from < bytes.size() && bytes[from] != '\n' && bytes[from] != '\r') {
        ++from;
    }
    return from;
}

// How many bytes the line break at `at` takes: 2 for CR LF, 1 for LF or a lone
// CR, 0 at the end.
qsizetype fBreakLength(QByteArrayView bytes, qsizetype at) {
    if (at >= bytes.size()) {
        return 0;
    }
    return bytes[at] == '\r' && at + 1 < bytes.size() && bytes[at + 1] == '\n' ? 2 : 1;
}

// Walks the lines of content after a byte-order mark.
class LineReader {
public:
    explicit LineReader(const QByteArray& content)
        : bytes(content), pos(content.startsWith(utf8Bom) ? utf8Bom.size() : 0) {}

    bool next(Line& line) {
        if (pos >= bytes.size()) {
            return false;
        }
        const qsizetype end = fBreakAt(bytes, pos);
        line = {pos, end, end + fBreakLength(bytes, end)};
        pos = line.next;
        return true;
    }

    QByteArrayView text(const Line& line) const {
        return QByteArrayView(bytes).sliced(line.begin, line.end - line.begin);
    }

private:
    const QByteArray& bytes;
    qsizetype pos;
};

// Where a key is, or would go, in the first section of its name.
struct Location {
    bool sectionFound = false;
    Line lastLine{}; // the key's line, else the section's last key line, else its header
    bool keyFound = false;
    QByteArrayView storedKey;
    QByteArrayView storedValue;
};

Location fLocate(const QByteArray& content, const QString& section, const QString& key) {
    Location where;
    LineReader reader(content);
    Line line{};
    while (reader.next(line)) {
        const ParsedLine parsed = fParseLine(reader.text(line));
        if (parsed.kind == LineKind::Section) {
            if (where.sectionFound) {
                break;
            }
            where.sectionFound = fNameMatches(parsed.name, section);
            where.lastLine = line;
        } else if (where.sectionFound && parsed.kind == LineKind::Key) {
            where.lastLine = line;
            if (fNameMatches(parsed.name, key)) {
                where.keyFound = true;
                where.storedKey = parsed.name;
                where.storedValue = parsed.value;
                break;
            }
        }
    }
    return where;
}

// The line break a new line gets: the file's own (its first), CR LF when it has
// none yet.
QByteArray fLineBreak(const QByteArray& content) {
    const qsizetype at = fBreakAt(content, 0);
    return at < content.size() ? content.sliced(at, fBreakLength(content, at)) : "\r\n";
}

QByteArray fValueBytes(QString value) {
    value.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return value.toUtf8();
}

bool fHasLineBreak(const QString& text) {
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}

// A name that, once written, would read back as the same section and key.
bool fWritableNames(const QString& section, const QString& key) {
    const QString trimmedKey = key.trimmed();
    return !section.trimmed().isEmpty() && !trimmedKey.isEmpty() && !fHasLineBreak(section) &&
           !fHasLineBreak(key) && !section.contains(QLatin1Char(']')) &&
           !key.contains(QLatin1Char('=')) && !trimmedKey.startsWith(QLatin1Char(';')) &&
           !trimmedKey.startsWith(QLatin1Char('['));
}

QByteArray fReplacedLine(const QByteArray& content, const Location& where, const QString& value) {
    QByteArray result = content;
    const QByteArray line = where.storedKey.toByteArray() + '=' + fValueBytes(value);
    return result.replace(where.lastLine.begin, where.lastLine.end - where.lastLine.begin, line);
}

QByteArray fRemovedLine(const QByteArray& content, const Location& where) {
    QByteArray result = content;
    return result.remove(where.lastLine.begin, where.lastLine.next - where.lastLine.begin);
}

QByteArray fInsertedKey(const QByteArray& content, const Location& where, const QString& key,
                        const QString& value) {
    // The new line ends as the line it follows does: in a file of mixed breaks a
    // lone CR put before an empty LF line would join the two into one CR LF.
    const Line& after = where.lastLine;
    const QByteArray lineBreak =
        after.hasBreak() ? content.sliced(after.end, after.next - after.end) : fLineBreak(content);
    QByteArray insertion = key.toUtf8() + '=' + fValueBytes(value) + lineBreak;
    if (!after.hasBreak()) {
        insertion.prepend(lineBreak);
    }
    QByteArray result = content;
    return result.insert(where.lastLine.next, insertion);
}

QByteArray fAppendedSection(const QByteArray& content, const QString& section, const QString& key,
                            const QString& value) {
    const QByteArray lineBreak = fLineBreak(content);
    QByteArray result = content;
    const qsizetype bodyStart = result.startsWith(utf8Bom) ? utf8Bom.size() : 0;
    if (result.size() > bodyStart && !result.endsWith('\n') && !result.endsWith('\r')) {
        result += lineBreak;
    }
    return result + '[' + section.toUtf8() + ']' + lineBreak + key.toUtf8() + '=' +
           fValueBytes(value) + lineBreak;
}

// The keys a one-pass read still looks for, found by name as the profile rules
// match them. A name of ASCII bytes (every name the program writes) is looked
// up by its lower-case bytes among the ASCII keys, sorted, without decoding it
// or hashing it (a large file has a name on every line); any other name is
// decoded and held against every key still missing, as is any name against a
// key that is not ASCII.
class WantedKeys {
public:
    explicit WantedKeys(const QStringList& keys) : keys(keys), found(keys.size(), true) {
        for (qsizetype i = 0; i < keys.size(); ++i) {
            const QString key = keys[i].trimmed();
            if (key.isEmpty()) {
                continue;
            }
            found[i] = false;
            ++missing;
            if (fIsAscii(key)) {
                asciiKeys.push_back({key.toLatin1().toLower(), i});
                longestAscii = std::max(longestAscii, key.size());
            } else {
                ++nonAsciiMissing;
            }
        }
        std::sort(asciiKeys.begin(), asciiKeys.end(), ByName());
    }

    bool allFound() const { return missing == 0; }

    // Calls onHit with the index of each wanted key that the stored name
    // matches and that was not found before: the first key of a name wins.
    template <class OnHit> void take(QByteArrayView storedName, OnHit&& onHit) {
        const bool asciiName = fIsAsciiBytes(storedName);
        if (asciiName && storedName.size() <= longestAscii) {
            lowered.resize(storedName.size());
            std::transform(storedName.begin(), storedName.end(), lowered.begin(), fAsciiLower);
            const auto [first, last] =
                std::equal_range(asciiKeys.cbegin(), asciiKeys.cend(), lowered, ByName());
            for (auto it = first; it != last; ++it) {
                hit(it->index, onHit);
            }
        }
        if (!asciiName || nonAsciiMissing > 0) {
            const QString name = fDecodeTextPart(storedName);
            for (qsizetype i = 0; i < keys.size(); ++i) {
                if (!found[i] && (!asciiName || !fIsAscii(keys[i])) &&
                    name.compare(keys[i].trimmed(), Qt::CaseInsensitive) == 0) {
                    hit(i, onHit);
                }
            }
        }
    }

private:
    struct AsciiKey {
        QByteArray lowered;
        qsizetype index;
    };
    struct ByName {
        bool operator()(const AsciiKey& a, const AsciiKey& b) const {
            return a.lowered < b.lowered;
        }
        bool operator()(const AsciiKey& a, const QByteArray& b) const { return a.lowered < b; }
        bool operator()(const QByteArray& a, const AsciiKey& b) const { return a < b.lowered; }
    };

    template <class OnHit> void hit(qsizetype i, OnHit& onHit) {
        if (found[i]) {
            return;
        }
        found[i] = true;
        --missing;
        if (!fIsAscii(keys[i])) {
            --nonAsciiMissing;
        }
        onHit(i);
    }

    const QStringList& keys;
    QList<bool> found;
    std::vector<AsciiKey> asciiKeys;
    qsizetype longestAscii = 0;
    qsizetype missing = 0;
    qsizetype nonAsciiMissing = 0;
    QByteArray lowered; // the stored name at hand, lower-cased
};

} // namespace

QStringList fIniReadEach(const QByteArray& content, const QString& section,
                         const QStringList& keys) {
    QStringList values(keys.size());
    if (section.trimmed().isEmpty()) {
        return values;
    }
    WantedKeys wanted(keys);
    bool inSection = false;
    LineReader reader(content);
    Line line{};
    while (!wanted.allFound() && reader.next(line)) {
        const ParsedLine parsed = fParseLine(reader.text(line));
        if (parsed.kind == LineKind::Section) {
            if (inSection) {
                break; // only the first section of the name counts
            }
            inSection = fNameMatches(parsed.name, section.trimmed());
        } else if (inSection && parsed.kind == LineKind::Key) {
            wanted.take(parsed.name, [&](qsizetype i) { values[i] = fValueText(parsed.value); });
        }
    }
    return values;
}

QString fIniRead(const QByteArray& content, const QString& section, const QString& key) {
    return fIniReadEach(content, section, {key}).front();
}

QByteArray fIniWrite(const QByteArray& content, const QString& section, const QString& key,
                     const std::optional<QString>& value) {
    if (!fWritableNames(section, key)) {
        return content;
    }
    const Location where = fLocate(content, section.trimmed(), key.trimmed());
    if (!value) {
        return where.keyFound ? fRemovedLine(content, where) : content;
    }
    if (where.keyFound) {
        return fReplacedLine(content, where, *value);
    }
    if (where.sectionFound) {
        return fInsertedKey(content, where, key.trimmed(), *value);
    }
    return fAppendedSection(content, section.trimmed(), key.trimmed(), *value);
}
