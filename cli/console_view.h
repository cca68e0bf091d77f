// TConsoleView: a run shown on standard output, the caption line and, when asked, the report.
#pragma once

#include "run/generation_run.h"

class TConsoleView : public TRunView {
public:
    explicit TConsoleView(bool printReport) : printReport_(printReport) {}

    void SetBusy(bool) override {}
    void ShowConverterNotInstalled(TConverter) override {}
    void ShowReport(const std::vector<std::string>& lines) override;
    void ShowTitle(const std::string& title) override;

private:
    bool printReport_;
};
