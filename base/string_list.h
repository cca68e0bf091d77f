// A list of text lines: the scene text and every other list the program keeps.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The lines, each followed by CR LF.
std::string CrLfText(const std::vector<std::string>& lines);

class TStringList {
public:
    void Add(std::string line) { lines_.push_back(std::move(line)); }
    void Insert(std::size_t index, std::string line);
    void Clear() { lines_.clear(); }
    std::size_t Count() const { return lines_.size(); }
    const std::string& operator[](std::size_t index) const { return lines_.at(index); }
    const std::vector<std::string>& Lines() const { return lines_; }

    // Every line followed by CR LF, as the program's text files are written.
    std::string Text() const { return CrLfText(lines_); }

protected:
    std::vector<std::string> lines_;
};
