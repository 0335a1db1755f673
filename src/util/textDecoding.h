#pragma once
// Text files written on another system may be UTF-8 or a Western single-byte
// code page; a file the program has edited may hold both, line by line.
#include <QByteArrayView>
#include <QString>

// bytes as UTF-8 when they are valid UTF-8, else as Windows-1252.
QString fDecodeText(QByteArrayView bytes);
