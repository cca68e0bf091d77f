// torvex-cli --catalogue: every part into one directory with its manifest.
#pragma once

#include "cli/cli_options.h"

// The exit status: 0 every part written, 1 a part or the directory failed.
int RunCatalogueCommand(const TCliOptions& options);
