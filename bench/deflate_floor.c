/* The floor of a catalogue of 3MF files: every model text in FOLDER deflated at libdeflate's
 * level 1, as the 3MF writer deflates it, on THREADS threads, each stream written to a file of
 * its own in OUT. No mesh is built, checked or turned into text: what is left is the work the
 * deflated files cannot be made without.
 * Usage: deflate_floor FOLDER OUT THREADS */
#include <dirent.h>
#include <fcntl.h>
#include <libdeflate.h>
#include <pthread.h>
#include <stdatomic.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

static char **names;
static int count;
static const char *in, *out;
static atomic_int next;

static void *deflate_files(void *unused)
{
    (void)unused;
    struct libdeflate_compressor *compressor = libdeflate_alloc_compressor(1);
    char path[4096];
    for (int i; (i = atomic_fetch_add(&next, 1)) < count;) {
        snprintf(path, sizeof path, "%s/%s", in, names[i]);
        const int fd = open(path, O_RDONLY);
        struct stat info;
        fstat(fd, &info);
        char *text = malloc(info.st_size);
        for (off_t got = 0; got < info.st_size;)
            got += read(fd, text + got, info.st_size - got);
        close(fd);
        const size_t room = libdeflate_deflate_compress_bound(compressor, info.st_size);
        char *stream = malloc(room);
        const size_t size = libdeflate_deflate_compress(compressor, text, info.st_size, stream, room);
        snprintf(path, sizeof path, "%s/%s.deflated", out, names[i]);
        const int made = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0666);
        if (made < 0 || write(made, stream, size) != (ssize_t)size || close(made) != 0) {
            perror(path);
            exit(1);
        }
        free(stream);
        free(text);
    }
    libdeflate_free_compressor(compressor);
    return NULL;
}

int main(int argc, char **argv)
{
    if (argc != 4) {
        fprintf(stderr, "usage: deflate_floor FOLDER OUT THREADS\n");
        return 2;
    }
    in = argv[1];
    out = argv[2];
    const int threads = atoi(argv[3]);
    DIR *folder = opendir(in);
    for (struct dirent *entry; (entry = readdir(folder)) != NULL;) {
        if (entry->d_name[0] == '.')
            continue;
        names = realloc(names, (count + 1) * sizeof *names);
        names[count++] = strdup(entry->d_name);
    }
    closedir(folder);
    mkdir(out, 0777);
    pthread_t workers[256];
    for (int t = 0; t < threads && t < 256; ++t)
        pthread_create(&workers[t], NULL, deflate_files, NULL);
    for (int t = 0; t < threads && t < 256; ++t)
        pthread_join(workers[t], NULL);
    return 0;
}
