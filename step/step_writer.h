// TStepWriter: the instances of an ISO 10303-21 exchange file, numbered as they are written,
// their parameters put straight into a byte sink.
#pragma once

#include "base/byte_sink.h"
#include "step/step_real.h"

#include <cassert>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <system_error>

// An instance's name, "#12" in the file.
struct TStepRef {
    std::uint32_t Id = 0;
};

// One instance at a time: Begin names it and opens its parameter list, each parameter call adds
// one parameter (the commas come by themselves), List and EndList nest aggregates, End closes
// the instance with ");" and a line end. Instances are numbered from 1 in the order begun. The
// text goes into the sink's room a piece at a time and is committed when the room is full and at
// every Line: the file's last line puts everything into the sink.
class TStepWriter {
public:
    explicit TStepWriter(TByteSink& sink) : sink_(sink) {}
    ~TStepWriter();
    TStepWriter(const TStepWriter&) = delete;
    TStepWriter& operator=(const TStepWriter&) = delete;

    // "#n=ENTITY(" for the next n.
    TStepRef Begin(std::string_view entity);
    // The start of a complex instance, "#n=(": its partial entities follow as Partial(...)
    // lists and EndList() after each, in the alphabetical order the format asks for.
    TStepRef BeginComplex();
    void Partial(std::string_view entity);
    // "ENTITY(" of the header, which has no instance names.
    void BeginHeader(std::string_view entity);
    void End();

    // A string: "'" doubled, "\" doubled, and every byte outside printable ASCII as "\X\hh",
    // so no text can break the file.
    TStepWriter& Text(std::string_view text);
    TStepWriter& Ref(TStepRef ref);
    TStepWriter& Real(double x);
    TStepWriter& Integer(long long n);
    // An enumeration value ".T.", written between points.
    TStepWriter& Enumeration(std::string_view word);
    TStepWriter& Boolean(bool value);
    // "$", a parameter left out.
    TStepWriter& Unset();
    // "*", a parameter that a supertype derives.
    TStepWriter& Derived();
    // A typed value such as LENGTH_MEASURE(1.E-07).
    TStepWriter& TypedReal(std::string_view type, double x);

    TStepWriter& List();
    TStepWriter& EndList();
    TStepWriter& Reals(std::span<const double> values);
    TStepWriter& Refs(std::span<const TStepRef> refs);
    TStepWriter& Integers(std::span<const int> values);

    // Text outside any instance: the header and the section lines.
    void Line(std::string_view text);

    std::uint32_t Count() const { return count_; }

private:
    // At least `size` (up to TByteSink::kMaxRoom) bytes of room at the end of the text.
    char* Reserve(std::size_t size)
    {
        if (size_ - used_ < size)
            Renew();
        return room_ + used_;
    }
    void Advance(const char* end) { used_ = static_cast<std::size_t>(end - room_); }
    // Commits the room's text and takes a new room.
    void Renew();
    void Flush();
    void Put(std::string_view bytes)
    {
        if (bytes.empty())
            return;
        if (bytes.size() <= size_ - used_) {
            std::memcpy(room_ + used_, bytes.data(), bytes.size());
            used_ += bytes.size();
            return;
        }
        PutAcrossRooms(bytes);
    }
    void PutAcrossRooms(std::string_view bytes);
    // Counts number_ on to the next instance's number where its last digit is a nine.
    void CarryOn();
    // Text of a string that is not empty.
    TStepWriter& AnyText(std::string_view text);
    void Separate()
    {
        if (filled_[depth_ - 1])
            Put(",");
        filled_[depth_ - 1] = true;
    }

    static constexpr int kMaxDepth = 8;
    TByteSink& sink_;
    char* room_ = nullptr;
    std::size_t used_ = 0;
    std::size_t size_ = 0;
    std::uint32_t count_ = 0;
    // The decimal digits of count_, the first numberLength_ characters of number_.
    char number_[16] = {};
    std::size_t numberLength_ = 0;
    int depth_ = 0;
    // Whether the list at each depth already holds a parameter, so the next one needs a comma.
    bool filled_[kMaxDepth] = {};
    TStepRealTexts reals_;
};

// The calls every instance makes many of, inline.

inline TStepRef TStepWriter::Begin(std::string_view entity)
{
    assert(depth_ == 0);
    const TStepRef ref{++count_};
    // The last number's digits counted on by one: a carry runs over a nine only once in ten
    // numbers.
    if (numberLength_ > 0 && number_[numberLength_ - 1] != '9')
        ++number_[numberLength_ - 1];
    else
        CarryOn();
    char* room = Reserve(1 + sizeof number_ + 1);
    room[0] = '#';
    // The whole of number_, fixed in size, the digits first: only they are kept.
    std::memcpy(room + 1, number_, sizeof number_);
    room[1 + numberLength_] = '=';
    Advance(room + 1 + numberLength_ + 1);
    Put(entity);
    Put("(");
    depth_ = 1;
    filled_[0] = false;
    return ref;
}

inline TStepWriter& TStepWriter::Text(std::string_view text)
{
    // Nearly every instance's name is empty.
    if (!text.empty())
        return AnyText(text);
    Separate();
    Put("''");
    return *this;
}

inline void TStepWriter::End()
{
    assert(depth_ <= 1);
    Put(");\n");
    depth_ = 0;
}

inline TStepWriter& TStepWriter::Ref(TStepRef ref)
{
    assert(ref.Id > 0 && ref.Id <= count_);
    Separate();
    char* room = Reserve(16);
    room[0] = '#';
    const auto [end, error] = std::to_chars(room + 1, room + 16, ref.Id);
    assert(error == std::errc());
    Advance(end);
    return *this;
}

inline TStepWriter& TStepWriter::Real(double x)
{
    Separate();
    Advance(reals_.Put(Reserve(kStepRealRoom), x));
    return *this;
}

inline TStepWriter& TStepWriter::Boolean(bool value)
{
    Separate();
    Put(value ? ".T." : ".F.");
    return *this;
}

inline TStepWriter& TStepWriter::Unset()
{
    Separate();
    Put("$");
    return *this;
}

inline TStepWriter& TStepWriter::Derived()
{
    Separate();
    Put("*");
    return *this;
}

inline TStepWriter& TStepWriter::List()
{
    Separate();
    assert(depth_ < kMaxDepth);
    Put("(");
    filled_[depth_++] = false;
    return *this;
}

inline TStepWriter& TStepWriter::EndList()
{
    assert(depth_ > 0);
    Put(")");
    --depth_;
    return *this;
}
