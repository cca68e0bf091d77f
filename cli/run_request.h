// The run request of a torvex-cli command: its choices, completed from the settings file.
#pragma once

#include "cli/cli_options.h"
#include "run/generation_run.h"

// The size's fifth standard length, the length box's first choice: "20" for M10B.
std::string DefaultLength(const std::string& name);

// The output kind and translate choice not given on the command line come from the settings
// file as the setup dialog reads them; a missing length is the size's fifth standard one.
TRunRequest MakeRunRequest(const TCliOptions& options, const std::string& settingsPath,
                           const std::string& programDirectory);
