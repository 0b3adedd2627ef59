#pragma once

#include <cstdint>
#include <cstring>
#include <string>

namespace glyphwell {

// A 0xRRGGBB colour as both metafile formats store it: red in the low byte.
inline std::uint32_t colorRef(std::uint32_t rgb)
{
    return ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
}

// Little-endian bytes for the picture formats. Callers write header fields in file order
// and label each with its offset and name, so a field can be checked against the format's
// documentation at a glance.
class ByteWriter
{
public:
    void u8(std::uint8_t value) { bytes_.push_back(static_cast<char>(value)); }
    void u16(std::uint16_t value)
    {
        u8(static_cast<std::uint8_t>(value));
        u8(static_cast<std::uint8_t>(value >> 8));
    }
    void i16(int value) { u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(value))); }
    void u32(std::uint32_t value)
    {
        u16(static_cast<std::uint16_t>(value));
        u16(static_cast<std::uint16_t>(value >> 16));
    }
    void i32(std::int32_t value) { u32(static_cast<std::uint32_t>(value)); }
    void f32(float value)
    {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        u32(bits);
    }
    void zeros(std::size_t count) { bytes_.append(count, '\0'); }
    void append(const std::string& bytes) { bytes_ += bytes; }
    // Pads with zero bytes up to a multiple of the alignment.
    void align(std::size_t alignment)
    {
        while (bytes_.size() % alignment != 0)
            u8(0);
    }

    void patchU16(std::size_t offset, std::uint16_t value)
    {
        bytes_[offset] = static_cast<char>(value);
        bytes_[offset + 1] = static_cast<char>(value >> 8);
    }
    void patchU32(std::size_t offset, std::uint32_t value)
    {
        patchU16(offset, static_cast<std::uint16_t>(value));
        patchU16(offset + 2, static_cast<std::uint16_t>(value >> 16));
    }

    std::size_t size() const { return bytes_.size(); }
    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
};

} // namespace glyphwell
