// ZipPackage: a libzip archive over a memory source, read back into a string after closing.
#include "formats/zip_package.h"

#include <memory>
#include <stdexcept>
#include <zip.h>

namespace {

// The DOS date and time fields of 1980-01-01 00:00:00. Set as fields, not from a time_t,
// because libzip would turn a time_t into local time, and the bytes would follow the time zone.
constexpr zip_uint16_t kDosDate = (0 << 9) | (1 << 5) | 1;
constexpr zip_uint16_t kDosTime = 0;

struct TSourceFree {
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};
using TSourcePtr = std::unique_ptr<zip_source_t, TSourceFree>;

// `error` is ours to release.
[[noreturn]] void ThrowZipError(const char* what, zip_error_t* error)
{
    const std::string message = std::string(what) + ": " + zip_error_strerror(error);
    zip_error_fini(error);
    throw std::runtime_error(message);
}

[[noreturn]] void ThrowSourceError(zip_source_t* source)
{
    throw std::runtime_error(std::string("Cannot read the ZIP archive back: ") +
                             zip_error_strerror(zip_source_error(source)));
}

[[noreturn]] void ThrowArchiveError(zip_t* archive, const char* what)
{
    const std::string message = std::string(what) + ": " + zip_strerror(archive);
    zip_discard(archive);
    throw std::runtime_error(message);
}

void AddEntry(zip_t* archive, const TZipEntry& entry)
{
    zip_source_t* data = zip_source_buffer(archive, entry.Bytes.data(), entry.Bytes.size(), 0);
    if (data == nullptr)
        ThrowArchiveError(archive, "Cannot add a ZIP entry");
    const std::string name(entry.Name);
    const zip_int64_t index = zip_file_add(archive, name.c_str(), data, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(data);
        ThrowArchiveError(archive, "Cannot add a ZIP entry");
    }
    const auto at = static_cast<zip_uint64_t>(index);
    if (zip_set_file_compression(archive, at, ZIP_CM_STORE, 0) != 0 ||
        zip_file_set_dostime(archive, at, kDosTime, kDosDate, 0) != 0)
        ThrowArchiveError(archive, "Cannot set up a ZIP entry");
}

std::string ReadWholeSource(zip_source_t* source)
{
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_source_stat(source, &stat) != 0 || (stat.valid & ZIP_STAT_SIZE) == 0 ||
        zip_source_open(source) != 0)
        ThrowSourceError(source);
    std::string bytes(stat.size, '\0');
    const zip_int64_t read = zip_source_read(source, bytes.data(), stat.size);
    zip_source_close(source);
    if (read < 0 || static_cast<zip_uint64_t>(read) != stat.size)
        ThrowSourceError(source);
    return bytes;
}

} // namespace

std::string ZipPackage(const std::vector<TZipEntry>& entries)
{
    zip_error_t error;
    zip_error_init(&error);
    TSourcePtr source(zip_source_buffer_create(nullptr, 0, 0, &error));
    if (!source)
        ThrowZipError("Cannot make a ZIP archive", &error);
    // The archive frees its source when it closes; the extra reference keeps the bytes for us.
    zip_source_keep(source.get());
    zip_t* archive = zip_open_from_source(source.get(), ZIP_TRUNCATE, &error);
    if (archive == nullptr) {
        zip_source_free(source.get()); // the reference the archive did not take
        ThrowZipError("Cannot make a ZIP archive", &error);
    }
    zip_error_fini(&error);
    for (const TZipEntry& entry : entries)
        AddEntry(archive, entry);
    if (zip_close(archive) != 0)
        ThrowArchiveError(archive, "Cannot write the ZIP archive");
    return ReadWholeSource(source.get());
}
