/*
 * Shared entry point for picture generators: it checks that the arguments are exactly an output
 * path plus extraArguments, paints, and saves in the format QImage picks from the suffix. Usage
 * errors, including a null picture from paint, exit 2; a failed save exits 1.
 */
#include "pictureTool.h"

#include <QGuiApplication>
#include <cstdio>

namespace art {

int runPictureTool(int argc, char** argv, int extraArguments, const char* usage,
                   const std::function<QImage(const QStringList& extra)>& paint) {
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    // Index 0 is the program and index 1 the output path, so the extra arguments start at index 2.
    if (args.size() != 2 + extraArguments) {
        std::fprintf(stderr, "usage: %s\n", usage);
        return 2;
    }
    const QImage picture = paint(args.mid(2));
    if (picture.isNull()) {
        std::fprintf(stderr, "usage: %s\n", usage);
        return 2;
    }
    const QString& output = args.at(1);
    const bool jpeg = output.endsWith(QStringLiteral(".jpg"), Qt::CaseInsensitive);
    // Only .jpg gets quality 92; other formats get Qt's default (-1).
    if (!picture.save(output, nullptr, jpeg ? 92 : -1)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(output));
        return 1;
    }
    return 0;
}

} // namespace art
