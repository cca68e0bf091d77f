// TLibraryBuilder: the library's part and its geometry made as the work of the latest request.
#include "ui/library_builder.h"

#include <QElapsedTimer>

TLibraryBuilder::TLibraryBuilder(std::function<void(TLibraryBuild)> done) : done_(std::move(done))
{
}

std::uint64_t TLibraryBuilder::Request(const TPartRequest& request, bool withGeometry)
{
    return thread_.Request(
        [this, request, withGeometry](std::uint64_t number, const auto& superseded) {
            QElapsedTimer clock;
            clock.start();
            TLibraryBuild built;
            built.Request = number;
            try {
                auto part = std::make_shared<const TPart>(MakePart(request));
                // The geometry costs about as much as the part: not for a part no longer wanted.
                if (superseded())
                    return TLatestRequestThread::THandOver{};
                if (withGeometry)
                    built.Geometry = MakeViewGeometry(part->Solid.Mesh());
                built.Part = std::move(part);
            } catch (const std::exception& error) {
                built.Error = error.what();
            }
            built.BuildNanoseconds = clock.nsecsElapsed();
            auto result = std::make_shared<TLibraryBuild>(std::move(built));
            return TLatestRequestThread::THandOver([this, result] { done_(std::move(*result)); });
        });
}
