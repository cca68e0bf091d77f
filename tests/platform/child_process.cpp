// RunChildren: fork, a pipe as the starting gate, waitpid.
#include "child_process.h"

#include <cerrno>
#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

std::vector<TChildEnd> RunChildren(int count, const std::function<int(int)>& body)
{
    int gate[2];
    if (::pipe(gate) != 0)
        throw std::runtime_error("pipe failed");
    std::vector<pid_t> children;
    for (int i = 0; i < count; ++i) {
        pid_t child = ::fork();
        if (child < 0)
            throw std::runtime_error("fork failed");
        if (child == 0) {
            ::close(gate[1]);
            char ignored;
            // Every child waits until the parent closes its end: then all start at once.
            while (::read(gate[0], &ignored, 1) < 0 && errno == EINTR) {
            }
            int code = 100;
            try {
                code = body(i);
            } catch (const std::exception&) {
                code = 101;
            }
            ::_exit(code);
        }
        children.push_back(child);
    }
    ::close(gate[0]);
    ::close(gate[1]);
    std::vector<TChildEnd> ends;
    for (pid_t child : children) {
        int status = 0;
        while (::waitpid(child, &status, 0) < 0)
            if (errno != EINTR)
                throw std::runtime_error("waitpid failed");
        ends.push_back({WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status)});
    }
    return ends;
}
