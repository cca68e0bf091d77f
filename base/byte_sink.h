// TByteSink: where a writer puts bytes it makes piece by piece, straight into the sink's memory.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

// The writer asks for room, writes into it and says how much it wrote; the sink decides when
// its memory is full and where it goes then (a file, a string). Nothing is copied on the way.
class TByteSink {
public:
    // The largest room one call may ask for.
    static constexpr std::size_t kMaxRoom = 4096;

    // At least `size` (at most kMaxRoom) writable bytes; valid until the next call.
    virtual char* Room(std::size_t size) = 0;
    // The first `size` bytes of the last room hold the next bytes.
    virtual void Commit(std::size_t size) = 0;

protected:
    ~TByteSink() = default;
};

// Puts bytes of any length, kMaxRoom at a time.
inline void PutBytes(TByteSink& sink, std::string_view bytes)
{
    while (!bytes.empty()) {
        const std::size_t size = std::min(bytes.size(), TByteSink::kMaxRoom);
        std::memcpy(sink.Room(size), bytes.data(), size);
        sink.Commit(size);
        bytes.remove_prefix(size);
    }
}

// The bytes in a string.
class TStringSink final : public TByteSink {
public:
    TStringSink() = default;
    // Room for about `expected` bytes from the start: no string grown by copying.
    explicit TStringSink(std::size_t expected) { text_.reserve(expected); }

    char* Room(std::size_t size) override
    {
        // Grown to all the room the string already holds, or to twice its size: filled with
        // zeros once, copied only when the string itself must move.
        if (text_.size() - used_ < size)
            text_.resize(std::max({used_ + size, text_.capacity(), 2 * text_.size()}));
        return text_.data() + used_;
    }
    void Commit(std::size_t size) override { used_ += size; }

    // The bytes put so far; the sink is empty afterwards.
    std::string Take()
    {
        text_.resize(used_);
        used_ = 0;
        std::string taken;
        taken.swap(text_);
        return taken;
    }

private:
    std::string text_;
    std::size_t used_ = 0;
};
