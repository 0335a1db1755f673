#pragma once
// The command line every picture generator shares:
//   <generator> <output file> [extra arguments...]
// The output's suffix picks the format. Returns the process exit code.
#include <QImage>
#include <QStringList>
#include <functional>

namespace art {

int runPictureTool(int argc, char** argv, int extraArguments, const char* usage,
                   const std::function<QImage(const QStringList& extra)>& paint);

} // namespace art
