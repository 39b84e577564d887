#include "stage/Image.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <jpeglib.h>
#include <png.h>

#include "stage/FileWrite.h"
#include "stage/FileUtils.h"
#include "stage/Log.h"

namespace stage {

namespace {
constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr int kJpegQuality = 90;  // 0..100, canvas snapshots

bool sizeAllowed(std::uint64_t w, std::uint64_t h) {
    return w > 0 && h > 0 && w <= Image::kMaxSide && h <= Image::kMaxSide && w * h <= Image::kMaxPixels;
}

std::uint32_t bigEndian32(const std::uint8_t* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

// libjpeg reports fatal errors through error_exit; we jump back to the caller's setjmp.
struct JpegError {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void jpegFail(j_common_ptr info) {
    auto* err = reinterpret_cast<JpegError*>(info->err);
    err->mgr.format_message(info, err->message);
    std::longjmp(err->jump, 1);
}

void jpegQuiet(j_common_ptr, int) {}

void installJpegErrors(JpegError& err) {
    jpeg_std_error(&err.mgr);
    err.mgr.error_exit = jpegFail;
    err.mgr.emit_message = jpegQuiet;
    err.message[0] = '\0';
}

// Reads a JPEG header from memory or from a file (exactly one of data / file is set).
bool jpegHeader(const std::uint8_t* data, std::size_t size, std::FILE* file, int& w, int& h) {
    jpeg_decompress_struct info;
    JpegError err;
    installJpegErrors(err);
    info.err = &err.mgr;
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    if (file)
        jpeg_stdio_src(&info, file);
    else
        jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    bool ok = jpeg_read_header(&info, TRUE) == JPEG_HEADER_OK;
    if (ok) {
        w = static_cast<int>(info.image_width);
        h = static_cast<int>(info.image_height);
        ok = w > 0 && h > 0;
    }
    jpeg_destroy_decompress(&info);
    return ok;
}

}  // namespace

Image::Format Image::sniff(const std::uint8_t* data, std::size_t size) {
    if (size >= 8 && std::memcmp(data, kPngSignature, 8) == 0) return Format::Png;
    if (size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) return Format::Jpeg;
    return Format::Unknown;
}

bool Image::probe(const std::uint8_t* data, std::size_t size, Format& format, int& width, int& height) {
    format = sniff(data, size);
    if (format == Format::Png) {
        // The IHDR chunk comes first and holds the size, big-endian.
        if (size < 24 || std::memcmp(data + 12, "IHDR", 4) != 0) return false;
        std::uint32_t w = bigEndian32(data + 16), h = bigEndian32(data + 20);
        if (w == 0 || h == 0 || w > 0x7FFFFFFF || h > 0x7FFFFFFF) return false;
        width = static_cast<int>(w);
        height = static_cast<int>(h);
        return true;
    }
    if (format == Format::Jpeg) return jpegHeader(data, size, nullptr, width, height);
    return false;
}

bool Image::probeFile(const std::string& fullPath, Format& format, int& width, int& height) {
    std::FILE* f = std::fopen(fullPath.c_str(), "rb");
    if (!f) return false;
    std::uint8_t head[24];
    std::size_t n = std::fread(head, 1, sizeof head, f);
    bool ok = false;
    format = sniff(head, n);
    if (format == Format::Png) {
        ok = probe(head, n, format, width, height);
    } else if (format == Format::Jpeg) {
        std::rewind(f);  // APP segments may come before the frame header: let libjpeg walk the file
        ok = jpegHeader(nullptr, 0, f, width, height);
    }
    std::fclose(f);
    return ok;
}

void Image::clear() {
    m_width = m_height = 0;
    m_hasAlpha = false;
    m_format = Format::Unknown;
    m_pixels.clear();
    m_pixels.shrink_to_fit();
}

bool Image::initWithData(const std::uint8_t* data, std::size_t size) {
    clear();
    if (!data || size == 0) return false;
    bool ok = false;
    switch (sniff(data, size)) {
        case Format::Png:
            ok = decodePng(data, size);
            break;
        case Format::Jpeg:
            ok = decodeJpeg(data, size);
            break;
        case Format::Unknown:
            break;
    }
    if (!ok) clear();
    return ok;
}

bool Image::initWithFile(const std::string& path) {
    std::vector<std::uint8_t> bytes = FileUtils::shared().readAll(path);
    if (bytes.empty()) {
        clear();
        return false;
    }
    return initWithData(bytes);
}

bool Image::initWithPixels(int width, int height, std::vector<std::uint8_t> rgba, bool hasAlpha) {
    clear();
    if (width <= 0 || height <= 0 || !sizeAllowed(std::uint64_t(width), std::uint64_t(height)) ||
        rgba.size() != std::size_t(width) * std::size_t(height) * 4)
        return false;
    m_width = width;
    m_height = height;
    m_hasAlpha = hasAlpha;
    m_pixels = std::move(rgba);
    return true;
}

std::uint32_t Image::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return 0;
    const std::uint8_t* p = &m_pixels[(std::size_t(y) * std::size_t(m_width) + std::size_t(x)) * 4];
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

bool Image::decodePng(const std::uint8_t* data, std::size_t size) {
    png_image img;
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&img, data, size)) {
        log("image: PNG: %s", img.message);
        return false;
    }
    if (!sizeAllowed(img.width, img.height)) {
        log("image: PNG of %ux%u refused", img.width, img.height);
        png_image_free(&img);
        return false;
    }
    // Colour types with alpha, and a tRNS chunk, both set the alpha flag.
    const bool alpha = (img.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    img.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(img));
    if (!png_image_finish_read(&img, nullptr, pixels.data(), 0, nullptr)) {
        log("image: PNG: %s", img.message);
        png_image_free(&img);
        return false;
    }
    m_width = static_cast<int>(img.width);
    m_height = static_cast<int>(img.height);
    m_hasAlpha = alpha;
    m_format = Format::Png;
    m_pixels = std::move(pixels);
    return true;
}

bool Image::decodeJpeg(const std::uint8_t* data, std::size_t size) {
    // Everything the error path touches is set up before setjmp.
    std::vector<std::uint8_t> rgba;
    jpeg_decompress_struct info;
    JpegError err;
    installJpegErrors(err);
    info.err = &err.mgr;
    if (setjmp(err.jump)) {
        log("image: JPEG: %s", err.message);
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK || !sizeAllowed(info.image_width, info.image_height)) {
        log("image: JPEG header refused");
        jpeg_destroy_decompress(&info);
        return false;
    }
    // Greyscale and YCbCr both come out as RGB with an opaque alpha, written by the library row by row (a copy of
    // every pixel into RGBA afterwards cost more than the decoding itself).
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    const std::size_t w = info.output_width, h = info.output_height;
    rgba.resize(w * h * 4);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = rgba.data() + std::size_t(info.output_scanline) * w * 4;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);

    m_pixels = std::move(rgba);
    m_width = static_cast<int>(w);
    m_height = static_cast<int>(h);
    m_hasAlpha = false;
    m_format = Format::Jpeg;
    return true;
}

bool Image::encodePng(std::vector<std::uint8_t>& out, bool keepAlpha) const {
    const bool alpha = keepAlpha && m_hasAlpha;
    std::vector<std::uint8_t> rgb;
    const std::uint8_t* src = m_pixels.data();
    if (!alpha) {
        rgb.resize(std::size_t(m_width) * std::size_t(m_height) * 3);
        for (std::size_t i = 0, n = std::size_t(m_width) * std::size_t(m_height); i < n; ++i)
            std::memcpy(&rgb[i * 3], &m_pixels[i * 4], 3);
        src = rgb.data();
    }
    png_image img;
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    img.width = static_cast<png_uint_32>(m_width);
    img.height = static_cast<png_uint_32>(m_height);
    img.format = alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&img, nullptr, &size, 0, src, 0, nullptr)) {
        log("image: PNG: %s", img.message);
        return false;
    }
    out.resize(size);
    if (!png_image_write_to_memory(&img, out.data(), &size, 0, src, 0, nullptr)) {
        log("image: PNG: %s", img.message);
        return false;
    }
    out.resize(size);
    return true;
}

bool Image::encodeJpeg(std::vector<std::uint8_t>& out) const {
    std::vector<std::uint8_t> row(std::size_t(m_width) * 3);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_compress_struct info;
    JpegError err;
    installJpegErrors(err);
    info.err = &err.mgr;
    if (setjmp(err.jump)) {
        log("image: JPEG: %s", err.message);
        jpeg_destroy_compress(&info);
        std::free(buffer);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(m_width);
    info.image_height = static_cast<JDIMENSION>(m_height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, kJpegQuality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        const std::uint8_t* src = &m_pixels[std::size_t(info.next_scanline) * std::size_t(m_width) * 4];
        for (int x = 0; x < m_width; ++x) std::memcpy(&row[std::size_t(x) * 3], src + std::size_t(x) * 4, 3);
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&info, &r, 1);
    }
    jpeg_finish_compress(&info);
    out.assign(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return true;
}

bool Image::save(const std::string& path, bool keepAlpha, Format format) const {
    if (isEmpty() || path.empty()) return false;
    std::vector<std::uint8_t> bytes;
    bool ok = format == Format::Jpeg ? encodeJpeg(bytes) : encodePng(bytes, keepAlpha);
    if (!ok) return false;
    if (!filewrite::replaceFile(path, bytes.data(), bytes.size())) {
        log("image: cannot write %s", path.c_str());
        return false;
    }
    return true;
}

}  // namespace stage
