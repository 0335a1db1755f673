#pragma once
// Text files written on another system may be UTF-8 or a Western single-byte
// code page; a file the program has edited may hold both, line by line.
#include <QByteArrayView>
#include <QString>

// bytes as UTF-8 when they are valid UTF-8, else as Windows-1252. A leading
// byte-order mark is dropped, as at the start of a file.
QString fDecodeText(QByteArrayView bytes);

// The same for a piece from inside a text (a name, a value), where a leading
// U+FEFF is a character like any other and is kept.
QString fDecodeTextPart(QByteArrayView bytes);
