// ZipLibrary: the table filled once from the library of the name libzip's build answers to.
#include "formats/zip_library.h"

#include "platform/shared_library.h"

namespace {

TZipLibrary LoadZipLibrary()
{
    const platform::TSharedLibrary library(TORVEX_LIBZIP_SONAME);
    TZipLibrary zip;
    zip.Close = library.Function<decltype(::zip_close)>("zip_close");
    zip.Discard = library.Function<decltype(::zip_discard)>("zip_discard");
    zip.ErrorFini = library.Function<decltype(::zip_error_fini)>("zip_error_fini");
    zip.ErrorInit = library.Function<decltype(::zip_error_init)>("zip_error_init");
    zip.ErrorStrerror = library.Function<decltype(::zip_error_strerror)>("zip_error_strerror");
    zip.FileAdd = library.Function<decltype(::zip_file_add)>("zip_file_add");
    zip.FileSetDostime = library.Function<decltype(::zip_file_set_dostime)>("zip_file_set_dostime");
    zip.OpenFromSource = library.Function<decltype(::zip_open_from_source)>("zip_open_from_source");
    zip.SetFileCompression =
        library.Function<decltype(::zip_set_file_compression)>("zip_set_file_compression");
    zip.SourceBuffer = library.Function<decltype(::zip_source_buffer)>("zip_source_buffer");
    zip.SourceBufferCreate =
        library.Function<decltype(::zip_source_buffer_create)>("zip_source_buffer_create");
    zip.SourceClose = library.Function<decltype(::zip_source_close)>("zip_source_close");
    zip.SourceError = library.Function<decltype(::zip_source_error)>("zip_source_error");
    zip.SourceFree = library.Function<decltype(::zip_source_free)>("zip_source_free");
    zip.SourceKeep = library.Function<decltype(::zip_source_keep)>("zip_source_keep");
    zip.SourceOpen = library.Function<decltype(::zip_source_open)>("zip_source_open");
    zip.SourceRead = library.Function<decltype(::zip_source_read)>("zip_source_read");
    zip.SourceStat = library.Function<decltype(::zip_source_stat)>("zip_source_stat");
    zip.StatInit = library.Function<decltype(::zip_stat_init)>("zip_stat_init");
    zip.Strerror = library.Function<decltype(::zip_strerror)>("zip_strerror");
    return zip;
}

} // namespace

const TZipLibrary& ZipLibrary()
{
    static const TZipLibrary zip = LoadZipLibrary();
    return zip;
}
