// Little-endian field-by-field writing and bounded reading for the engine's stored records.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace kv {

// Writes into a caller buffer of known size; every write past the end is dropped and noted.
class ByteWriter {
public:
    ByteWriter(uint8_t* data, size_t size) : data_(data), size_(size) {}
    void U32(uint32_t v) {
        if (pos_ + 4 > size_) { overflow_ = true; pos_ += 4; return; }
        for (int i = 0; i < 4; ++i) data_[pos_ + i] = static_cast<uint8_t>(v >> (8 * i));
        pos_ += 4;
    }
    void I32(int32_t v) { U32(static_cast<uint32_t>(v)); }
    void F32(float v) { uint32_t u; std::memcpy(&u, &v, 4); U32(u); }
    void Seek(size_t pos) { pos_ = pos; }
    size_t Pos() const { return pos_; }
    bool Ok() const { return !overflow_; }
private:
    uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
    bool overflow_ = false;
};

class ByteReader {
public:
    ByteReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool U32(uint32_t& v) {
        if (size_ - pos_ < 4 || pos_ > size_) return false;
        v = 0;
        for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(data_[pos_ + i]) << (8 * i);
        pos_ += 4;
        return true;
    }
    bool I32(int32_t& v) { uint32_t u; if (!U32(u)) return false; v = static_cast<int32_t>(u); return true; }
    bool F32(float& v) { uint32_t u; if (!U32(u)) return false; std::memcpy(&v, &u, 4); return true; }
    bool Seek(size_t pos) { if (pos > size_) return false; pos_ = pos; return true; }
    size_t Pos() const { return pos_; }
    size_t Remaining() const { return size_ - pos_; }
    size_t Size() const { return size_; }
private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
};

}  // namespace kv
