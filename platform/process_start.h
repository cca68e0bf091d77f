// Starting a converter's batch file as a process of its own, without waiting for it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The words of a command line: the text split at blanks (spaces and tabs), a run of blanks
// counting as one. Quotes mean nothing: a blank inside quotes splits like any other.
std::vector<std::string> SplitCommandLine(std::string_view commandLine);

// Starts the command line's first word, a batch file, with /bin/sh as its interpreter and the
// other words as its arguments, in the current directory, with standard input from
// /dev/null. No shell ever reads the command line itself, so nothing in the words can start
// anything but the batch file. Returns once the interpreter runs; the process is not a child
// of ours, so it never lingers as a zombie. Refuses, before any process is made, unless the
// first word is exactly batchFile and that is an absolute path (a blank in the program
// directory, or a command line cut in the middle of the batch file's name, would otherwise
// start some other file) and an existing regular file. Throws EInOutError("Cannot start
// <batchFile>", reason): the refusal's reason, or the system's when the interpreter cannot be
// started ("No such file or directory" for a missing batch file or /bin/sh).
void StartBatchFile(std::string_view commandLine, std::string_view batchFile);

} // namespace platform
