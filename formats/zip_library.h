// ZipLibrary: the libzip functions ZipPackage calls, loaded from libzip's shared library.
#pragma once

#include <zip.h>

// One entry per libzip function ZipPackage calls, typed by libzip's own declaration. The
// header gives the types only: nothing links libzip, so a program that writes no 3MF never
// loads it, nor the libcrypto it brings, whose loading alone takes longer than a whole RAW run.
struct TZipLibrary {
    decltype(::zip_close)* Close;
    decltype(::zip_discard)* Discard;
    decltype(::zip_error_fini)* ErrorFini;
    decltype(::zip_error_init)* ErrorInit;
    decltype(::zip_error_strerror)* ErrorStrerror;
    decltype(::zip_file_add)* FileAdd;
    decltype(::zip_file_set_dostime)* FileSetDostime;
    decltype(::zip_open_from_source)* OpenFromSource;
    decltype(::zip_set_file_compression)* SetFileCompression;
    decltype(::zip_source_buffer)* SourceBuffer;
    decltype(::zip_source_buffer_create)* SourceBufferCreate;
    decltype(::zip_source_close)* SourceClose;
    decltype(::zip_source_error)* SourceError;
    decltype(::zip_source_free)* SourceFree;
    decltype(::zip_source_keep)* SourceKeep;
    decltype(::zip_source_open)* SourceOpen;
    decltype(::zip_source_read)* SourceRead;
    decltype(::zip_source_stat)* SourceStat;
    decltype(::zip_stat_init)* StatInit;
    decltype(::zip_strerror)* Strerror;
};

// The functions, loaded at the first call and kept for the rest of the process; safe to call
// from several threads at once. When the library or one of its functions is missing, throws
// platform::EInOutError("Cannot load library libzip.so.<n>", the loader's reason), and the next
// call tries again.
const TZipLibrary& ZipLibrary();
