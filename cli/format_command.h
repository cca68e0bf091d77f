// torvex-cli --format F: one part in a format of the table other than the scene and RAW runs.
#pragma once

#include "cli/cli_options.h"

// The exit status: 0 written, 1 the run failed.
int RunFormatCommand(const TCliOptions& options, const std::string& defaultLength);
