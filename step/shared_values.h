// TValueRefs: the instance already written for a value (a point's, a direction's, a placement's),
// found by the value's bits in one flat table.
#pragma once

#include "step/step_writer.h"

#include <array>
#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <vector>

// Values of N doubles and the instances written for them. Zero and negative zero are one value,
// as the file writes both "0."; values are equal as doubles are. Open addressing in a table at
// most half full: a solid's few hundred values want no node, and no memory, of their own.
template <std::size_t N> class TValueRefs {
public:
    using TKey = std::array<double, N>;

    explicit TValueRefs(std::size_t expected)
        : slots_(std::bit_ceil(2 * expected + 2)), mask_(slots_.size() - 1)
    {
    }

    // The instance written for the key, or the one `write` writes (and is kept for it).
    template <typename Write> TStepRef Find(const TKey& key, Write write)
    {
        std::size_t at = HashOf(key) & mask_;
        while (slots_[at].Ref.Id != 0) {
            if (slots_[at].Key == key)
                return slots_[at].Ref;
            at = (at + 1) & mask_;
        }
        // Written before it is kept: writing a placement finds its point and directions first,
        // in their own tables.
        [[maybe_unused]] const std::size_t before = used_;
        const TStepRef ref = write();
        assert(used_ == before);
        slots_[at] = {key, ref};
        if (2 * ++used_ > slots_.size())
            Grow();
        return ref;
    }

private:
    struct TSlot {
        TKey Key{};
        TStepRef Ref{}; // Id 0, which no instance has, marks a free slot
    };

    // The doubles' bits turned apart and summed, each independent of the last, then mixed so
    // that the low bits the table takes depend on all of them.
    static std::size_t HashOf(const TKey& key)
    {
        std::uint64_t sum = 0;
        for (std::size_t i = 0; i < N; ++i)
            sum += std::rotl(std::bit_cast<std::uint64_t>(key[i] == 0.0 ? 0.0 : key[i]),
                             static_cast<int>(17 * i));
        sum ^= sum >> 31;
        sum *= 0x9E3779B97F4A7C15ull;
        return static_cast<std::size_t>(sum ^ (sum >> 29));
    }

    void Grow()
    {
        std::vector<TSlot> old(2 * slots_.size());
        old.swap(slots_);
        mask_ = slots_.size() - 1;
        for (const TSlot& slot : old) {
            if (slot.Ref.Id == 0)
                continue;
            std::size_t at = HashOf(slot.Key) & mask_;
            while (slots_[at].Ref.Id != 0)
                at = (at + 1) & mask_;
            slots_[at] = slot;
        }
    }

    std::vector<TSlot> slots_;
    std::size_t mask_;
    std::size_t used_ = 0;
};
