// StartBatchFile: a double fork, so that the started program belongs to init, not to us.
#include "platform/process_start.h"

#include "platform/escaped_text.h"
#include "platform/os_failure.h"
#include "platform/platform.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#if __has_include(<linux/close_range.h>)
#include <linux/close_range.h>
#endif

extern char** environ;

namespace platform {

namespace {

constexpr const char* kInterpreter = "/bin/sh";

// Runs in the grandchild between fork and exec, where only async-signal-safe calls may be
// made: signals ignored or blocked by this program must not stay so in the batch file.
void ResetInheritedState()
{
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    for (int signal = 1; signal < NSIG; ++signal)
        ::sigaction(signal, &byDefault, nullptr);
    sigset_t none;
    ::sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);

    int devNull = ::open("/dev/null", O_RDONLY);
    if (devNull >= 0 && devNull != STDIN_FILENO) {
        ::dup2(devNull, STDIN_FILENO);
        ::close(devNull);
    }
#if defined(CLOSE_RANGE_CLOEXEC)
    // Files this program holds open are none of the batch file's business.
    ::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC);
#endif
}

// The batch file must be there and a regular file: /bin/sh would read a FIFO, or fail on a
// directory only after this program has reported a start.
void RefuseAllButARegularFile(const std::string& path, const std::string& failure)
{
    if (path.find('\0') != std::string::npos)
        ThrowInOutError(failure, std::error_code(ENOENT, std::generic_category()));
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        ThrowInOutError(failure, std::error_code(errno, std::generic_category()));
    if (S_ISDIR(info.st_mode))
        ThrowInOutError(failure, std::error_code(EISDIR, std::generic_category()));
    if (!S_ISREG(info.st_mode))
        ThrowInOutError(failure, NotARegularFile());
}

[[noreturn]] void ReportAndExit(int reportFd, int error)
{
    ssize_t ignored = ::write(reportFd, &error, sizeof error);
    (void)ignored;
    ::_exit(127);
}

} // namespace

std::vector<std::string> SplitCommandLine(std::string_view commandLine)
{
    std::vector<std::string> words;
    constexpr std::string_view kBlanks = " \t";
    std::size_t start = commandLine.find_first_not_of(kBlanks);
    while (start != std::string_view::npos) {
        std::size_t end = commandLine.find_first_of(kBlanks, start);
        words.emplace_back(commandLine.substr(start, end - start));
        start = end == std::string_view::npos ? end : commandLine.find_first_not_of(kBlanks, end);
    }
    return words;
}

void StartBatchFile(std::string_view commandLine, std::string_view batchFile)
{
    const std::string failure = "Cannot start " + EscapeControlCharacters(batchFile);
    std::vector<std::string> words = SplitCommandLine(commandLine);
    if (words.empty())
        throw EInOutError(failure, "The command line is empty");
    if (words.front() != batchFile)
        throw EInOutError(failure,
                          "The command line does not begin with the whole batch file name");
    if (!batchFile.starts_with('/'))
        throw EInOutError(failure, "The batch file's path is not absolute");
    RefuseAllButARegularFile(words.front(), failure);

    // Everything the children need is made before the fork: after it, no allocation.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(kInterpreter));
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    // The grandchild reports a failed exec through this pipe; a successful exec closes it.
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0)
        ThrowInOutError(failure, std::error_code(errno, std::generic_category()));

    pid_t middle = ::fork();
    if (middle < 0) {
        const int error = errno;
        ::close(report[0]);
        ::close(report[1]);
        ThrowInOutError(failure, std::error_code(error, std::generic_category()));
    }
    if (middle == 0) {
        ::close(report[0]);
        pid_t batch = ::fork();
        if (batch < 0)
            ReportAndExit(report[1], errno);
        if (batch == 0) {
            ResetInheritedState();
            ::execve(kInterpreter, argv.data(), environ);
            ReportAndExit(report[1], errno);
        }
        ::_exit(0);
    }

    ::close(report[1]);
    int status = 0;
    while (::waitpid(middle, &status, 0) < 0 && errno == EINTR) {
    }
    int error = 0;
    ssize_t got;
    while ((got = ::read(report[0], &error, sizeof error)) < 0 && errno == EINTR) {
    }
    ::close(report[0]);
    if (got < 0)
        ThrowInOutError(failure, std::error_code(errno, std::generic_category()));
    if (got > 0)
        ThrowInOutError(failure, std::error_code(error, std::generic_category()));
}

} // namespace platform
