// Forked children for the tests that need other processes: concurrent writers, limits.
#pragma once

#include <functional>
#include <vector>

// How a child ended: its exit code, or -(the signal) that killed it.
struct TChildEnd {
    int Code;
    bool operator==(const TChildEnd&) const = default;
};

// Starts body(i) for i = 0 .. count-1 each in a forked child that exits with what it returns
// (no test assertions in there: they would report in the child), released together so they
// really overlap; waits for all.
std::vector<TChildEnd> RunChildren(int count, const std::function<int(int)>& body);

inline TChildEnd RunChild(const std::function<int()>& body)
{
    return RunChildren(1, [&](int) { return body(); }).front();
}
