// Runs torvex-cli as a real process and collects what it did.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

struct TCliResult {
    int ExitStatus = -1; // the exit code, or -1 when the process did not exit normally
    std::string Out;
    std::string Err;
};

struct TCliCall {
    std::string Program; // the executable
    std::vector<std::string> Arguments;
    std::string WorkingDirectory;
    // Set in the child's environment over the inherited one; nullopt removes a variable.
    std::map<std::string, std::optional<std::string>> Environment;
    std::string StandardOutput; // a file to write standard output into, or ""
    // RLIMIT_FSIZE in bytes for the program, 0 for none. The program starts with SIGXFSZ at
    // its default, whatever this process did with it, as it would from a shell.
    unsigned long FileSizeLimit = 0;
};

TCliResult RunCli(const TCliCall& call);
