// TPartBuilder: the view's part and its geometry made as the work of the latest request.
#include "ui/part_builder.h"

#include <QElapsedTimer>

TPartBuilder::TPartBuilder(std::function<void(TBuiltPart)> done) : done_(std::move(done)) {}

std::uint64_t TPartBuilder::Request(const TViewChoice& choice, const TViewDetail& detail)
{
    return thread_.Request([this, choice, detail](std::uint64_t number, const auto& superseded) {
        QElapsedTimer clock;
        clock.start();
        TBuiltPart built;
        built.Request = number;
        try {
            auto part = std::make_shared<TViewPart>(MakeViewPart(choice, detail));
            // The geometry costs about as much as the part: not for a part no longer wanted.
            if (superseded())
                return TLatestRequestThread::THandOver{};
            built.Geometry = MakeViewGeometry(part->Solid.Mesh());
            built.Part = std::move(part);
        } catch (const std::exception& error) {
            built.Error = error.what();
        }
        built.BuildNanoseconds = clock.nsecsElapsed();
        auto result = std::make_shared<TBuiltPart>(std::move(built));
        return TLatestRequestThread::THandOver([this, result] { done_(std::move(*result)); });
    });
}
