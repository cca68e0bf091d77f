// TLibraryExport: MakeCatalogue on its own thread, its progress and end queued back to the
// window's thread.
#include "ui/library_export.h"

#include "ui/error_display.h"

#include <QElapsedTimer>
#include <QMetaObject>
#include <cassert>
#include <memory>

TLibraryExport::TLibraryExport(std::function<void(std::size_t, std::size_t)> progress,
                               std::function<void(TLibraryExportEnd)> ended, QObject* parent)
    : QObject(parent), progress_(std::move(progress)), ended_(std::move(ended))
{
}

TLibraryExport::~TLibraryExport()
{
    cancel_ = true;
    if (thread_.joinable())
        thread_.join();
    // What the run queued for this object goes with it.
}

void TLibraryExport::Start(const std::string& directory, TCatalogueOptions options)
{
    assert(!running_);
    if (thread_.joinable())
        thread_.join();
    running_ = true;
    cancel_ = false;
    options.Cancel = &cancel_;
    // One report waits in the window's queue at a time, with the latest count when it is
    // taken: the window draws no more often than it can.
    options.Progress = [this](std::size_t done, std::size_t total) {
        done_ = done;
        total_ = total;
        if (!reportQueued_.exchange(true))
            QMetaObject::invokeMethod(
                this,
                [this] {
                    reportQueued_ = false;
                    progress_(done_, total_);
                },
                Qt::QueuedConnection);
    };
    thread_ = std::thread([this, directory, options = std::move(options)] {
        QElapsedTimer clock;
        clock.start();
        TLibraryExportEnd end;
        end.Parts = CatalogueParts(options.Parts).size();
        try {
            const TCatalogue catalogue = MakeCatalogue(directory, options);
            end.FilesWritten = catalogue.FilesWritten;
            end.Failures = catalogue.Failures;
            end.Cancelled = catalogue.Cancelled;
            end.Error = catalogue.ManifestFailure;
            end.Manifest =
                options.Write && !catalogue.Cancelled && catalogue.ManifestFailure.empty();
        } catch (const std::exception& error) {
            end.Error = ui::FailureLine(error).toStdString();
            end.Cancelled = cancel_;
        }
        end.Nanoseconds = clock.nsecsElapsed();
        auto shared = std::make_shared<TLibraryExportEnd>(std::move(end));
        QMetaObject::invokeMethod(
            this, [this, shared] { Ended(std::move(*shared)); }, Qt::QueuedConnection);
    });
}

void TLibraryExport::Ended(TLibraryExportEnd end)
{
    thread_.join();
    running_ = false;
    ended_(std::move(end));
}
