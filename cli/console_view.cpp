// TConsoleView: lines written to standard output as the run delivers them.
#include "cli/console_view.h"

#include <cstdio>

namespace {

void PrintLine(const std::string& line)
{
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
}

} // namespace

void TConsoleView::ShowReport(const std::vector<std::string>& lines)
{
    if (!printReport_)
        return;
    for (const auto& line : lines)
        PrintLine(line);
}

void TConsoleView::ShowTitle(const std::string& title)
{
    PrintLine(title);
}
