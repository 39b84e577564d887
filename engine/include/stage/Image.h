#pragma once
// A decoded picture: RGBA8888 pixels, top row first. PNG is read through libpng and JPEG through libjpeg (the
// format is sniffed from the bytes); pictures are written as PNG (JPEG for canvas snapshots). No engine state is
// touched, so decoding runs on any thread.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "stage/Object.h"

namespace stage {

class Image : public Object {
public:
    enum class Format { Unknown, Png, Jpeg };

    // Decoded pictures larger than this are refused (downloaded files are not trusted).
    static constexpr int kMaxSide = 16384;                // pixels
    static constexpr std::size_t kMaxPixels = 32u << 20;  // width x height

    Image() = default;

    // False for an unknown format, a broken or oversized file; the image is then left empty.
    bool initWithData(const std::uint8_t* data, std::size_t size);
    bool initWithData(const std::vector<std::uint8_t>& bytes) { return initWithData(bytes.data(), bytes.size()); }
    // The file is found through the search paths.
    bool initWithFile(const std::string& path);
    // Raw RGBA8888, width x height x 4 bytes, top row first.
    bool initWithPixels(int width, int height, std::vector<std::uint8_t> rgba, bool hasAlpha = true);

    bool isEmpty() const { return m_width == 0; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    bool hasAlpha() const { return m_hasAlpha; }
    Format format() const { return m_format; }
    const std::vector<std::uint8_t>& pixels() const { return m_pixels; }
    // The RGBA of one pixel as 0xRRGGBBAA (0 outside the picture).
    std::uint32_t pixel(int x, int y) const;

    // Writes a PNG (RGBA when keepAlpha and the picture has alpha, else RGB), or a JPEG (never alpha), through a
    // temporary file and a rename, so a reader never sees half a file. The path is used as given.
    bool save(const std::string& path, bool keepAlpha, Format format = Format::Png) const;

    // Format and size from the header alone; false when the bytes are no PNG or JPEG.
    static bool probe(const std::uint8_t* data, std::size_t size, Format& format, int& width, int& height);
    static bool probeFile(const std::string& fullPath, Format& format, int& width, int& height);
    static Format sniff(const std::uint8_t* data, std::size_t size);

private:
    bool decodePng(const std::uint8_t* data, std::size_t size);
    bool decodeJpeg(const std::uint8_t* data, std::size_t size);
    bool encodePng(std::vector<std::uint8_t>& out, bool keepAlpha) const;
    bool encodeJpeg(std::vector<std::uint8_t>& out) const;
    void clear();

    int m_width = 0;   // pixels
    int m_height = 0;  // pixels
    bool m_hasAlpha = false;
    Format m_format = Format::Unknown;
    std::vector<std::uint8_t> m_pixels;  // RGBA8888
};

}  // namespace stage
