// MakeCatalogue: the parts made and written on worker threads, the rows kept in catalogue
// order so that any number of threads gives the same directory.
#include "catalogue/catalogue.h"

#include "base/fixed_decimal.h"
#include "base/hashing_sink.h"
#include "base/sha256.h"
#include "catalogue/catalogue_folder.h"
#include "catalogue/catalogue_jobs.h"
#include "catalogue/part_memory.h"
#include "model/fastener_size.h"
#include "model/version.h"
#include "part/part_names.h"
#include "platform/memory_room.h"
#include "platform/platform.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

namespace {

struct TPartResult {
    std::vector<TManifestRow> Rows;
    std::string Failure;
    std::size_t Written = 0;
};

// The row of one file: what the part was built as, or for a format without a solid (the scene
// and RAW) what the record holds.
TManifestRow Row(const TCataloguePart& part, const TCatalogueOptions& options, const TPart* made,
                 std::string file)
{
    TManifestRow row;
    row.File = std::move(file);
    if (part.Standard) {
        row.Type = part.Standard->Standard->Title;
        row.Size = "M" + std::to_string(part.Standard->Size);
        row.Standard = part.Standard->Standard->SpacedCode();
        row.Designation = IsoDesignation(*part.Standard);
    } else {
        row.Type = TypeInfo(part.Fastener.Type).Words;
        row.Size = SizeText(part.Fastener);
    }
    row.Pitch = made ? PartPitch(*made) : part.Fastener.Dims.Pitch;
    row.Length = part.LengthText;
    row.Format = options.Format->Word;
    // Only a part that has a thread names its class; a washer stays plain.
    const bool threaded = made && made->Thread;
    row.Thread = threaded ? "iso" : "plain";
    if (threaded) {
        row.Tolerance = ClassText(*made);
        if (made->Thread->Clearance > 0.0)
            row.Clearance = made->Thread->Clearance;
    }
    if (made)
        row.Measures = made->Solid.Measures();
    return row;
}

bool InFolderOfItsOwn(const TCataloguePart& part, const TOutputFormat& format)
{
    return format.KeepsFileNames && HasShaft(part.Fastener.Type);
}

// The file as it goes into the directory, its bytes hashed into `digest` while they are written
// (or, in a run that writes nothing, while they are made).
platform::TOutputFile Hashed(platform::TOutputFile file, std::string name, std::string& digest)
{
    if (!file.MakeBytes) {
        digest = Sha256Hex(file.Bytes);
        return {std::move(name), std::move(file.Bytes)};
    }
    return {std::move(name), {}, [make = std::move(file.MakeBytes), &digest](TByteSink& sink) {
                TSha256 hash;
                THashingSink hashing(sink, hash);
                make(hashing);
                digest = hash.Hex();
            }};
}

TPartRequest PartRequestOf(const TCataloguePart& part, const TOutputContext& context)
{
    if (part.Standard)
        return StandardPartRequest(*part.Standard, context.Thread, context.Segments);
    return {part.Fastener, context.Thread, context.Segments};
}

// A thread option the part takes as far as it can: fine where its size has a fine pitch.
TOutputContext ContextFor(const TCataloguePart& part, const TCatalogueOptions& options)
{
    TOutputContext context = options.Context;
    if (context.Thread.Pitch.Choice == TPitchChoice::Fine && !HasFinePitch(part.Fastener))
        context.Thread.Pitch.Choice = TPitchChoice::Coarse;
    return context;
}

TPartResult MakePart(const TCatalogueFolder* folder, const TCataloguePart& part,
                     const TCatalogueOptions& options)
{
    const TOutputFormat& format = *options.Format;
    TPartResult result;
    TOutput output;
    std::vector<platform::TOutputFile> files;
    std::vector<std::string> digests;
    try {
        const TOutputContext context = ContextFor(part, options);
        output = MakeOutput(format, PartRequestOf(part, context), context);
        digests.resize(output.Files.size());
        for (std::size_t i = 0; i < output.Files.size(); ++i) {
            platform::TOutputFile& file = output.Files[i];
            result.Rows.push_back(
                Row(part, options, output.Part.get(), CataloguePath(part, format, file.Name)));
            files.push_back(Hashed(std::move(file), result.Rows.back().File, digests[i]));
        }
        if (!options.Write) {
            for (const platform::TOutputFile& file : files)
                if (file.MakeBytes) {
                    TNullSink nowhere;
                    file.MakeBytes(nowhere);
                }
        } else {
            // The files go in under their catalogue paths, which may have a folder in them.
            for (platform::TOutputFile& file : files)
                file.Name = file.Name.substr(file.Name.rfind('/') + 1);
            folder->WritePartFiles(InFolderOfItsOwn(part, format) ? part.Stem : "", files);
            result.Written = files.size();
        }
    } catch (const std::exception& error) {
        const std::string reason = platform::ReasonOf(error);
        const std::string message = error.what() + (reason.empty() ? "" : ": " + reason);
        if (result.Rows.empty())
            result.Rows.push_back(Row(
                part, options, nullptr,
                CataloguePath(part, format, part.Fastener.Name + std::string(format.Extension))));
        for (TManifestRow& row : result.Rows)
            row.Check = message;
        result.Failure = part.Stem + ": " + message;
        result.Written = 0;
        return result;
    }
    for (std::size_t i = 0; i < result.Rows.size(); ++i) {
        result.Rows[i].Sha256 = digests[i];
        result.Rows[i].Check = "ok";
    }
    return result;
}

// "M6 has no fine pitch; its parts keep the coarse 1 mm", once for each such size of a threaded
// part, when the fine pitch is asked for.
std::vector<std::string> CoarsePitchNotes(const std::vector<TCataloguePart>& parts,
                                          const TCatalogueOptions& options)
{
    std::vector<std::string> notes;
    const TThreadOptions& thread = options.Context.Thread;
    if (thread.Mode != TThreadMode::Iso || thread.Pitch.Choice != TPitchChoice::Fine)
        return notes;
    std::vector<std::string> sizes;
    for (const TCataloguePart& part : parts) {
        const std::string size = SizeText(part.Fastener);
        if (TypeInfo(part.Fastener.Type).Thread == TThreadPlace::None ||
            HasFinePitch(part.Fastener) ||
            std::find(sizes.begin(), sizes.end(), size) != sizes.end())
            continue;
        sizes.push_back(size);
        notes.push_back(size + " has no fine pitch; its parts keep the coarse " +
                        ShortFixedText(FindSizeOf(part.Fastener.Name)->CoarsePitch, 4) + " mm");
    }
    return notes;
}

// The part made within the gate's room. One that failed beside other parts is made again
// alone when it ran out of memory, or when memory is bounded at all: an allocation that fails
// in C code (the deflater's) comes as an error of its own. `outOfMemory`: whether the last try
// ran out of memory.
template <class Make>
TPartResult MakePartWithin(TMemoryGate& gate, std::size_t need, const Make& make, bool& outOfMemory)
{
    TMemoryGate::TTicket ticket = gate.Enter(need);
    unsigned failed = TOutOfMemoryWatch::Count();
    TPartResult result = make();
    outOfMemory = TOutOfMemoryWatch::Count() != failed;
    const bool shared = ticket.Leave();
    if (result.Failure.empty() || !shared || !(outOfMemory || gate.Bounded()))
        return result;
    const TMemoryGate::TTicket alone = gate.EnterAlone();
    failed = TOutOfMemoryWatch::Count();
    result = make();
    outOfMemory = TOutOfMemoryWatch::Count() != failed;
    return result;
}

void MarkOutOfMemory(TPartResult& result, const TCataloguePart& part, std::size_t need)
{
    const std::string message =
        "Not enough memory to build " + part.Stem + " (about " + MemoryText(need) + " needed)";
    for (TManifestRow& row : result.Rows)
        row.Check = message;
    result.Failure = message;
}

// The folders of their own that bolts are written into in the other formats, which this run
// does not write: swept of stale temporaries before it starts. The folders it writes are swept
// as they are written, on the worker threads.
std::vector<std::string> FoldersOfOtherFormats(const std::vector<TCataloguePart>& parts,
                                               const TOutputFormat& format)
{
    std::vector<std::string> folders;
    for (const TCataloguePart& part : parts)
        if (HasShaft(part.Fastener.Type) && !InFolderOfItsOwn(part, format))
            folders.push_back(part.Stem);
    return folders;
}

std::string MessageOf(const std::exception& error)
{
    const std::string reason = platform::ReasonOf(error);
    return error.what() + (reason.empty() ? "" : ": " + reason);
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
    const std::vector<TCataloguePart> parts = CatalogueParts(options.Parts);
    std::optional<TCatalogueFolder> folder;
    if (options.Write)
        folder.emplace(directory, FoldersOfOtherFormats(parts, *options.Format));
    std::vector<std::size_t> needs;
    for (const TCataloguePart& part : parts)
        needs.push_back(PartMemory(part.Fastener, *options.Format, ContextFor(part, options)));
    const TJobPlan plan =
        PlanJobs(options.Jobs, parts.size(), *std::max_element(needs.begin(), needs.end()),
                 platform::MemoryRoom(), platform::ThreadStackReserve());
    if (plan.AddressSpaceLimited)
        platform::FitMemoryToALimit();
    TMemoryGate gate(plan.Room);
    const TOutOfMemoryWatch watch;

    std::vector<TPartResult> results(parts.size());
    std::atomic<std::size_t> next = 0;
    std::size_t done = 0;
    std::mutex progressLock;
    const auto cancelled = [&] { return options.Cancel != nullptr && options.Cancel->load(); };
    auto work = [&] {
        for (std::size_t i = next++; i < parts.size() && !cancelled(); i = next++) {
            bool outOfMemory = false;
            results[i] = MakePartWithin(
                gate, needs[i],
                [&] { return MakePart(folder ? &*folder : nullptr, parts[i], options); },
                outOfMemory);
            if (outOfMemory && !results[i].Failure.empty())
                MarkOutOfMemory(results[i], parts[i], needs[i]);
            if (options.Progress) {
                std::lock_guard<std::mutex> lock(progressLock);
                options.Progress(++done, parts.size());
            }
        }
    };
    const int threads = RunOnThreads(plan.Threads, work);

    TCatalogue catalogue;
    catalogue.Parts = parts.size();
    catalogue.Threads = threads;
    catalogue.Notes = CoarsePitchNotes(parts, options);
    if (plan.Threads < options.Jobs && plan.AddressSpaceLimited)
        catalogue.Notes.push_back("the address-space limit leaves room for " +
                                  std::to_string(plan.Threads) + " of " +
                                  std::to_string(options.Jobs) + " threads");
    if (threads < plan.Threads)
        catalogue.Notes.push_back("only " + std::to_string(threads) + " of " +
                                  std::to_string(plan.Threads) +
                                  " threads could be started; the parts were made on those");
    for (TPartResult& result : results) {
        for (TManifestRow& row : result.Rows)
            catalogue.Rows.push_back(std::move(row));
        if (!result.Failure.empty())
            catalogue.Failures.push_back(std::move(result.Failure));
        catalogue.FilesWritten += result.Written;
    }
    catalogue.Cancelled = cancelled();
    if (folder && !catalogue.Cancelled) {
        const TManifestRun run{kVersionNumber, options.Options};
        try {
            folder->WriteManifest(ManifestJson(run, catalogue.Rows), ManifestCsv(catalogue.Rows));
        } catch (const std::exception& error) {
            catalogue.ManifestFailure = MessageOf(error);
        }
    }
    return catalogue;
}

std::optional<std::pair<std::string, std::string>>
OrientationOption(const TOutputFormat& format, std::optional<TOrientation> asked)
{
    const TOrientation orientation = asked.value_or(format.Orientation);
    if (format.Write == nullptr || (!asked && orientation == TOrientation::AsModelled))
        return std::nullopt;
    return std::pair<std::string, std::string>{"orient", std::string(OrientationWord(orientation))};
}
