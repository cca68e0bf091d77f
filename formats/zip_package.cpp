// ZipPackage: a libzip archive over a memory source, read back into a string after closing.
#include "formats/zip_package.h"

#include "formats/zip_library.h"

#include <memory>
#include <stdexcept>

namespace {

// The DOS date and time fields of 1980-01-01 00:00:00. Set as fields, not from a time_t,
// because libzip would turn a time_t into local time, and the bytes would follow the time zone.
constexpr zip_uint16_t kDosDate = (0 << 9) | (1 << 5) | 1;
constexpr zip_uint16_t kDosTime = 0;

struct TSourceFree {
    void operator()(zip_source_t* source) const { ZipLibrary().SourceFree(source); }
};
using TSourcePtr = std::unique_ptr<zip_source_t, TSourceFree>;

// `error` is ours to release.
[[noreturn]] void ThrowZipError(const TZipLibrary& zip, const char* what, zip_error_t* error)
{
    const std::string message = std::string(what) + ": " + zip.ErrorStrerror(error);
    zip.ErrorFini(error);
    throw std::runtime_error(message);
}

[[noreturn]] void ThrowSourceError(const TZipLibrary& zip, zip_source_t* source)
{
    throw std::runtime_error(std::string("Cannot read the ZIP archive back: ") +
                             zip.ErrorStrerror(zip.SourceError(source)));
}

[[noreturn]] void ThrowArchiveError(const TZipLibrary& zip, zip_t* archive, const char* what)
{
    const std::string message = std::string(what) + ": " + zip.Strerror(archive);
    zip.Discard(archive);
    throw std::runtime_error(message);
}

void AddEntry(const TZipLibrary& zip, zip_t* archive, const TZipEntry& entry)
{
    zip_source_t* data = zip.SourceBuffer(archive, entry.Bytes.data(), entry.Bytes.size(), 0);
    if (data == nullptr)
        ThrowArchiveError(zip, archive, "Cannot add a ZIP entry");
    const std::string name(entry.Name);
    const zip_int64_t index = zip.FileAdd(archive, name.c_str(), data, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip.SourceFree(data);
        ThrowArchiveError(zip, archive, "Cannot add a ZIP entry");
    }
    const auto at = static_cast<zip_uint64_t>(index);
    if (zip.SetFileCompression(archive, at, ZIP_CM_STORE, 0) != 0 ||
        zip.FileSetDostime(archive, at, kDosTime, kDosDate, 0) != 0)
        ThrowArchiveError(zip, archive, "Cannot set up a ZIP entry");
}

std::string ReadWholeSource(const TZipLibrary& zip, zip_source_t* source)
{
    zip_stat_t stat;
    zip.StatInit(&stat);
    if (zip.SourceStat(source, &stat) != 0 || (stat.valid & ZIP_STAT_SIZE) == 0 ||
        zip.SourceOpen(source) != 0)
        ThrowSourceError(zip, source);
    std::string bytes(stat.size, '\0');
    const zip_int64_t read = zip.SourceRead(source, bytes.data(), stat.size);
    zip.SourceClose(source);
    if (read < 0 || static_cast<zip_uint64_t>(read) != stat.size)
        ThrowSourceError(zip, source);
    return bytes;
}

} // namespace

std::string ZipPackage(const std::vector<TZipEntry>& entries)
{
    const TZipLibrary& zip = ZipLibrary();
    zip_error_t error;
    zip.ErrorInit(&error);
    TSourcePtr source(zip.SourceBufferCreate(nullptr, 0, 0, &error));
    if (!source)
        ThrowZipError(zip, "Cannot make a ZIP archive", &error);
    // The archive frees its source when it closes; the extra reference keeps the bytes for us.
    zip.SourceKeep(source.get());
    zip_t* archive = zip.OpenFromSource(source.get(), ZIP_TRUNCATE, &error);
    if (archive == nullptr) {
        zip.SourceFree(source.get()); // the reference the archive did not take
        ThrowZipError(zip, "Cannot make a ZIP archive", &error);
    }
    zip.ErrorFini(&error);
    for (const TZipEntry& entry : entries)
        AddEntry(zip, archive, entry);
    if (zip.Close(archive) != 0)
        ThrowArchiveError(zip, archive, "Cannot write the ZIP archive");
    return ReadWholeSource(zip, source.get());
}
