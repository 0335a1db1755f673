/*
 * Writes a QImage as a JPEG through libjpeg with chroma subsampling turned off (every component
 * sampled 1×1), optimised Huffman tables and the caller's quality. The image is converted to
 * packed 8-bit RGB, fed one scanline at a time, and success means no stdio error and a good final
 * flush.
 */
#include "jpegFile.h"

#include <QFile>
#include <cstdio>
#include <jpeglib.h>
#include <memory>

namespace art {
namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

} // namespace

bool writeFullColourJpeg(const QImage& image, const QString& path, int quality) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    // The unique_ptr closes the file on every return path, including the early one below.
    std::unique_ptr<std::FILE, FileCloser> file(
        std::fopen(QFile::encodeName(path).constData(), "wb"));
    if (!file) {
        return false;
    }
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file.get());
    info.image_width = static_cast<JDIMENSION>(rgb.width());
    info.image_height = static_cast<JDIMENSION>(rgb.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // jpeg_set_defaults depends on in_color_space, so the colour space must be set before it is
    // called.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    // Runs after jpeg_set_defaults, which would otherwise reset these factors to the halved colour
    // planes; all factors at 1 give 4:4:4.
    for (int component = 0; component < info.num_components; ++component) {
        info.comp_info[component].h_samp_factor = 1;
        info.comp_info[component].v_samp_factor = 1;
    }
    info.optimize_coding = TRUE;
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        auto* line = const_cast<JSAMPLE*>(rgb.constScanLine(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &line, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // The flush pushes out buffered bytes so a late write failure is still reported before the
    // unique_ptr closes the file.
    return std::ferror(file.get()) == 0 && std::fflush(file.get()) == 0;
}

} // namespace art
