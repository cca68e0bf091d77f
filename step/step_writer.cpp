// TStepWriter: instance names, parameter separators, strings, numbers and lists.
#include "step/step_writer.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cstring>
#include <exception>
#include <string>
#include <system_error>

TStepWriter::~TStepWriter()
{
    // Every file ends with a Line; only a writer given up on by an exception holds text.
    assert(used_ == 0 || std::uncaught_exceptions() > 0);
}

void TStepWriter::Renew()
{
    Flush();
    room_ = sink_.Room(TByteSink::kMaxRoom);
    size_ = TByteSink::kMaxRoom;
}

void TStepWriter::Flush()
{
    if (room_ != nullptr)
        sink_.Commit(used_);
    room_ = nullptr;
    used_ = 0;
    size_ = 0;
}

void TStepWriter::PutAcrossRooms(std::string_view bytes)
{
    while (!bytes.empty()) {
        const std::size_t size = std::min(bytes.size(), TByteSink::kMaxRoom);
        char* at = Reserve(size);
        std::memcpy(at, bytes.data(), size);
        Advance(at + size);
        bytes.remove_prefix(size);
    }
}

void TStepWriter::CarryOn()
{
    // The nines at the end turn to zeros and carry one into the digit before them; a number of
    // nines only grows by a digit.
    std::size_t digit = numberLength_;
    while (digit > 0 && number_[digit - 1] == '9')
        number_[--digit] = '0';
    if (digit == 0) {
        assert(numberLength_ < sizeof number_);
        number_[numberLength_++] = '0';
        number_[0] = '1';
    } else {
        ++number_[digit - 1];
    }
    assert(std::string_view(number_, numberLength_) == std::to_string(count_));
}

TStepRef TStepWriter::BeginComplex()
{
    const TStepRef ref = Begin("");
    // The "(" Begin wrote opens the list of partial entities, which has no commas.
    depth_ = 0;
    return ref;
}

void TStepWriter::Partial(std::string_view entity)
{
    assert(depth_ == 0);
    Put(entity);
    Put("(");
    depth_ = 1;
    filled_[0] = false;
}

void TStepWriter::BeginHeader(std::string_view entity)
{
    Partial(entity);
}

TStepWriter& TStepWriter::AnyText(std::string_view text)
{
    Separate();
    static constexpr char kHex[] = "0123456789ABCDEF";
    const auto plain = [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x20 && byte < 0x7F && c != '\'' && c != '\\';
    };
    // Most names are plain ASCII: put whole.
    if (text.size() + 2 <= TByteSink::kMaxRoom && std::all_of(text.begin(), text.end(), plain)) {
        char* room = Reserve(text.size() + 2);
        room[0] = '\'';
        std::memcpy(room + 1, text.data(), text.size());
        room[text.size() + 1] = '\'';
        Advance(room + text.size() + 2);
        return *this;
    }
    Put("'");
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\'')
            Put("''");
        else if (c == '\\')
            Put("\\\\");
        else if (plain(c))
            Put({&c, 1});
        else {
            const char escaped[] = {'\\', 'X', '\\', kHex[byte >> 4], kHex[byte & 15]};
            Put({escaped, sizeof escaped});
        }
    }
    Put("'");
    return *this;
}

TStepWriter& TStepWriter::Integer(long long n)
{
    Separate();
    char* room = Reserve(24);
    const auto [end, error] = std::to_chars(room, room + 24, n);
    assert(error == std::errc());
    Advance(end);
    return *this;
}

TStepWriter& TStepWriter::Enumeration(std::string_view word)
{
    Separate();
    assert(word.size() + 2 <= TByteSink::kMaxRoom);
    char* room = Reserve(word.size() + 2);
    room[0] = '.';
    std::memcpy(room + 1, word.data(), word.size());
    room[word.size() + 1] = '.';
    Advance(room + word.size() + 2);
    return *this;
}

TStepWriter& TStepWriter::TypedReal(std::string_view type, double x)
{
    Separate();
    Put(type);
    Put("(");
    ++depth_;
    filled_[depth_ - 1] = false;
    Real(x);
    --depth_;
    Put(")");
    return *this;
}

TStepWriter& TStepWriter::Reals(std::span<const double> values)
{
    List();
    for (const double x : values)
        Real(x);
    return EndList();
}

TStepWriter& TStepWriter::Refs(std::span<const TStepRef> refs)
{
    List();
    for (const TStepRef ref : refs)
        Ref(ref);
    return EndList();
}

TStepWriter& TStepWriter::Integers(std::span<const int> values)
{
    List();
    for (const int n : values)
        Integer(n);
    return EndList();
}

void TStepWriter::Line(std::string_view text)
{
    assert(depth_ == 0);
    Put(text);
    Put("\n");
    Flush();
}
