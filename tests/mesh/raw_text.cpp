// RAW test helpers: generation, line splitting and locale-free parsing.
#include "raw_text.h"

#include <charconv>
#include <gtest/gtest.h>

TFastener Fastener(const std::string& name, float length)
{
    const TFastenerRecord* record = FindFastener(name);
    EXPECT_NE(record, nullptr) << name;
    return MakeFastener(record ? *record : DimensionTable.front(), length);
}

std::string RawBytes(const std::string& name, float length)
{
    return mesh::RawText(Fastener(name, length));
}

std::vector<std::string> RawLines(const std::string& bytes)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) {
            ADD_FAILURE() << "the text does not end with CR LF";
            lines.push_back(bytes.substr(start));
            break;
        }
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    for (const auto& line : lines)
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << "a lone CR or LF";
    return lines;
}

std::array<double, 9> TriangleNumbers(const std::string& line)
{
    std::array<double, 9> numbers{};
    const char* p = line.data();
    const char* end = line.data() + line.size();
    for (std::size_t i = 0; i < 9; ++i) {
        if (i > 0) {
            EXPECT_TRUE(end - p >= 2 && p[0] == ' ' && p[1] == ' ') << line;
            p += 2;
        }
        auto [next, error] = std::from_chars(p, end, numbers[i]);
        EXPECT_EQ(error, std::errc()) << line;
        p = next;
    }
    EXPECT_EQ(p, end) << "text after the ninth number: " << line;
    return numbers;
}

std::vector<float> OfferedLengths(const TFastenerRecord& record)
{
    std::string name = record.Name;
    int sizeNumber = std::stoi(name.substr(1, name.size() - 2));
    std::vector<float> lengths;
    for (const auto& text : LengthTexts(sizeNumber))
        lengths.push_back(std::stof(text));
    return lengths;
}
