/* The floor of bench/part_bench.sh: a bare static program that writes SIZE bytes to PATH, the
   least any program that makes a file of that size does. Usage: bare_writer PATH SIZE */
#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    const size_t size = strtoull(argv[2], NULL, 10);
    char* bytes = malloc(size);
    if (bytes == NULL)
        return 1;
    memset(bytes, 'x', size);
    const int fd = open(argv[1], O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return 1;
    for (size_t done = 0; done < size;) {
        const ssize_t written = write(fd, bytes + done, size - done);
        if (written < 0)
            return 1;
        done += (size_t)written;
    }
    return close(fd) == 0 ? 0 : 1;
}
