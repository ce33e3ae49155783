#include "zebvfsHandle.h"

#include <algorithm>
#include <cstring>

#include "zebvfsMount.h"

zebvfsHandle::zebvfsHandle(int32_t kind) : kind_(kind) {}

zebvfsHandle::~zebvfsHandle() { close(); }

zebvfsHandle *zebvfsHandle::forStream(FILE *stream) {
    auto *handle = new zebvfsHandle(zebvfsMount::kDirectory);
    handle->stream_ = stream;
    return handle;
}

zebvfsHandle *zebvfsHandle::forData(zebvfsBlock data) {
    auto *handle = new zebvfsHandle(zebvfsMount::kArchive);
    handle->data_ = std::move(data);
    return handle;
}

int32_t zebvfsHandle::size() const { return static_cast<int32_t>(data_.size()); }

const uint8_t *zebvfsHandle::data() const { return data_.data(); }

int32_t zebvfsHandle::read(void *buffer, int32_t itemSize, int32_t itemCount) {
    if (kind_ == zebvfsMount::kDirectory) {
        if (!stream_ || !buffer || itemSize <= 0 || itemCount <= 0) return 0;
        return static_cast<int32_t>(std::fread(buffer, itemSize, itemCount, stream_));
    }
    if (!buffer || itemSize <= 0 || itemCount <= 0 || data_.empty()) return 0;
    // Whole items only.
    const int64_t count = std::min<int64_t>(itemCount, (size() - position_) / itemSize);
    if (count <= 0) return 0;
    const int64_t bytes = count * itemSize;
    std::memcpy(buffer, data_.data() + position_, bytes);
    position_ += static_cast<int32_t>(bytes);
    return static_cast<int32_t>(count);
}

int32_t zebvfsHandle::write(const void *buffer, int32_t itemSize, int32_t itemCount) {
    if (kind_ != zebvfsMount::kDirectory || !stream_ || !buffer || itemSize <= 0 || itemCount <= 0) return 0;
    return static_cast<int32_t>(std::fwrite(buffer, itemSize, itemCount, stream_));
}

int32_t zebvfsHandle::seek(int32_t offset, int32_t whence) {
    if (kind_ == zebvfsMount::kDirectory) return stream_ ? std::fseek(stream_, offset, whence) : 1;
    if (data_.empty()) return 1;
    int64_t target;
    switch (whence) {
    case SEEK_SET: target = offset; break;
    case SEEK_CUR: target = int64_t(position_) + offset; break;
    case SEEK_END: target = int64_t(size()) + offset; break;
    default: return 1;
    }
    position_ = static_cast<int32_t>(std::clamp<int64_t>(target, 0, size()));
    return 0;
}

int32_t zebvfsHandle::tell() const {
    if (kind_ == zebvfsMount::kDirectory) return stream_ ? static_cast<int32_t>(std::ftell(stream_)) : -1;
    return position_;
}

bool zebvfsHandle::eof() const {
    if (kind_ == zebvfsMount::kDirectory) return !stream_ || std::feof(stream_);
    return data_.empty() || position_ >= size();
}

int32_t zebvfsHandle::close() {
    if (!stream_) return 0;
    const int result = std::fclose(stream_);
    stream_ = nullptr;
    return result;
}
