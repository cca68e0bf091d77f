// A list of text lines: the scene text and every other list the program keeps.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

class TStringList {
public:
    void Add(std::string line) { lines_.push_back(std::move(line)); }
    void Insert(std::size_t index, std::string line);
    void Delete(std::size_t index);
    void Clear() { lines_.clear(); }
    std::size_t Count() const { return lines_.size(); }
    const std::string& operator[](std::size_t index) const { return lines_.at(index); }
    const std::vector<std::string>& Lines() const { return lines_; }

    // Every line followed by CR LF; failures raise "Cannot create file <path>".
    void SaveToFile(const std::string& path) const;
    // Replaces the lines with those of a text file (platform::ReadLinesFile).
    void LoadFromFile(const std::string& path);

protected:
    std::vector<std::string> lines_;
};
