// MakeCatalogue: the parts made and written on worker threads, the rows kept in catalogue
// order so that any number of threads gives the same directory.
#include "catalogue/catalogue.h"

#include "base/sha256.h"
#include "model/version.h"
#include "platform/directories.h"
#include "platform/platform.h"

#include <atomic>
#include <mutex>
#include <thread>

namespace {

struct TPartResult {
    std::vector<TManifestRow> Rows;
    std::string Failure;
    std::size_t Written = 0;
};

std::string SizeText(const TCataloguePart& part)
{
    const std::string& name = part.Fastener.Name;
    return name.substr(0, name.size() - 1);
}

TManifestRow Row(const TCataloguePart& part, const TCatalogueOptions& options, std::string file)
{
    TManifestRow row;
    row.File = std::move(file);
    row.Type = TypeInfo(part.Fastener.Type).Words;
    row.Size = SizeText(part);
    row.Pitch = part.Fastener.Dims.Pitch;
    row.Length = part.LengthText;
    row.Format = options.Format->Word;
    row.Thread = "plain";
    // Only a part that has a thread names its class; a washer stays plain.
    if (const std::optional<TResolvedThread> thread =
            ResolveThread(part.Fastener, options.Context.Thread)) {
        row.Thread = "iso";
        row.Tolerance = thread->Class->Name;
    }
    return row;
}

bool InFolderOfItsOwn(const TCataloguePart& part, const TOutputFormat& format)
{
    return format.KeepsFileNames && HasShaft(part.Fastener.Type);
}

TPartResult MakePart(const std::string& directory, const TCataloguePart& part,
                     const TCatalogueOptions& options)
{
    const TOutputFormat& format = *options.Format;
    TPartResult result;
    TOutput output;
    try {
        // The row first: a thread the part cannot have fails the part, not the catalogue.
        Row(part, options, "");
        output = format.Make(part.Fastener, options.Context);
        // The manifest holds every file's SHA-256: each is made whole here.
        for (platform::TOutputFile& file : output.Files) {
            file.Bytes = platform::WholeBytes(file);
            file.MakeBytes = nullptr;
        }
    } catch (const std::exception& error) {
        TManifestRow row =
            Row(part, options,
                CataloguePath(part, format, part.Fastener.Name + std::string(format.Extension)));
        row.Check = error.what();
        result.Rows.push_back(std::move(row));
        result.Failure = part.Stem + ": " + error.what();
        return result;
    }
    std::vector<platform::TOutputFile> files;
    for (platform::TOutputFile& file : output.Files) {
        TManifestRow row = Row(part, options, CataloguePath(part, format, file.Name));
        row.Measures = output.Measures;
        row.Sha256 = Sha256Hex(file.Bytes);
        row.Check = "ok";
        files.push_back({row.File, std::move(file.Bytes)});
        result.Rows.push_back(std::move(row));
    }
    if (!options.Write)
        return result;
    try {
        if (InFolderOfItsOwn(part, format))
            platform::MakeDirectories(platform::PathIn(directory, part.Stem));
        platform::WriteOutputFiles(directory, files);
        result.Written = files.size();
    } catch (const std::exception& error) {
        const std::string reason = platform::ReasonOf(error);
        const std::string message = error.what() + (reason.empty() ? "" : ": " + reason);
        for (TManifestRow& row : result.Rows)
            row.Check = message;
        result.Failure = part.Stem + ": " + message;
    }
    return result;
}

} // namespace

std::string CataloguePath(const TCataloguePart& part, const TOutputFormat& format,
                          const std::string& fileName)
{
    if (InFolderOfItsOwn(part, format))
        return part.Stem + "/" + fileName;
    if (format.KeepsFileNames)
        return fileName;
    return part.Stem + std::string(format.Extension);
}

TCatalogue MakeCatalogue(const std::string& directory, const TCatalogueOptions& options)
{
    if (options.Write) {
        platform::MakeDirectories(directory);
        platform::CheckWritableDirectory(directory);
    }
    const std::vector<TCataloguePart> parts = CatalogueParts();
    std::vector<TPartResult> results(parts.size());
    std::atomic<std::size_t> next = 0;
    std::size_t done = 0;
    std::mutex progressLock;
    auto work = [&] {
        for (std::size_t i = next++; i < parts.size(); i = next++) {
            results[i] = MakePart(directory, parts[i], options);
            if (options.Progress) {
                std::lock_guard<std::mutex> lock(progressLock);
                options.Progress(++done, parts.size());
            }
        }
    };
    std::vector<std::thread> workers;
    for (int j = 1; j < options.Jobs; ++j)
        workers.emplace_back(work);
    work();
    for (std::thread& worker : workers)
        worker.join();

    TCatalogue catalogue;
    for (TPartResult& result : results) {
        for (TManifestRow& row : result.Rows)
            catalogue.Rows.push_back(std::move(row));
        if (!result.Failure.empty())
            catalogue.Failures.push_back(std::move(result.Failure));
        catalogue.FilesWritten += result.Written;
    }
    if (options.Write) {
        const TManifestRun run{kVersionNumber, options.Options};
        platform::WriteOutputFiles(directory, {{"manifest.json", ManifestJson(run, catalogue.Rows)},
                                               {"manifest.csv", ManifestCsv(catalogue.Rows)}});
    }
    return catalogue;
}
