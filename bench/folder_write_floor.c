/* Three ways of writing a folder's files anew on many threads, for the cost of the folder's
 * changes alone: each file of FOLDER's sizes written with one write call into OUT, (0) as a
 * temporary beside its name renamed over it, (1) made unnamed (O_TMPFILE) and linked in at its
 * name, (2) created at its name.
 * Usage: folder_write_floor FOLDER OUT WAY THREADS   (time it as a whole process) */
#define _GNU_SOURCE
#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <stdatomic.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

static char **names;
static off_t *sizes;
static int count, way, out;
static char *bytes;
static atomic_int next;

static void fail(const char *what)
{
    perror(what);
    exit(1);
}

static void *write_files(void *unused)
{
    (void)unused;
    char name[4096];
    for (int i; (i = atomic_fetch_add(&next, 1)) < count;) {
        int fd;
        if (way == 0) {
            snprintf(name, sizeof name, ".%s.%d.tmp", names[i], i);
            fd = openat(out, name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        } else if (way == 1) {
            fd = openat(out, ".", O_WRONLY | O_TMPFILE | O_CLOEXEC, 0666);
        } else {
            fd = openat(out, names[i], O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        }
        if (fd < 0 || write(fd, bytes, sizes[i]) != sizes[i])
            fail(names[i]);
        if (way == 1) {
            char path[64];
            snprintf(path, sizeof path, "/proc/self/fd/%d", fd);
            if (linkat(AT_FDCWD, path, out, names[i], AT_SYMLINK_FOLLOW) != 0)
                fail(names[i]);
        }
        if (close(fd) != 0 || (way == 0 && renameat(out, name, out, names[i]) != 0))
            fail(names[i]);
    }
    return NULL;
}

int main(int argc, char **argv)
{
    if (argc != 5) {
        fprintf(stderr, "usage: folder_write_floor FOLDER OUT WAY THREADS\n");
        return 2;
    }
    DIR *folder = opendir(argv[1]);
    if (folder == NULL)
        fail(argv[1]);
    off_t largest = 0;
    for (struct dirent *entry; (entry = readdir(folder)) != NULL;) {
        if (entry->d_name[0] == '.')
            continue;
        struct stat info;
        if (fstatat(dirfd(folder), entry->d_name, &info, 0) != 0 || !S_ISREG(info.st_mode))
            continue;
        names = realloc(names, (count + 1) * sizeof *names);
        sizes = realloc(sizes, (count + 1) * sizeof *sizes);
        names[count] = strdup(entry->d_name);
        sizes[count++] = info.st_size;
        if (info.st_size > largest)
            largest = info.st_size;
    }
    closedir(folder);
    way = atoi(argv[3]);
    const int threads = atoi(argv[4]);
    mkdir(argv[2], 0777);
    out = open(argv[2], O_DIRECTORY | O_RDONLY);
    bytes = malloc(largest + 1);
    memset(bytes, 'x', largest + 1);
    pthread_t workers[256];
    for (int t = 0; t < threads && t < 256; ++t)
        pthread_create(&workers[t], NULL, write_files, NULL);
    for (int t = 0; t < threads && t < 256; ++t)
        pthread_join(workers[t], NULL);
    return 0;
}
