// Loading the built-in pictures from the program's resources.
#include "ui/pictures.h"

#include <array>

// The resources live in a static library, whose registration a linker would otherwise drop.
static void RegisterPictureResources()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(resources);
        return true;
    }();
    (void)registered;
}

namespace ui {
namespace {

QPixmap LoadPicture(const QString& name)
{
    RegisterPictureResources();
    QPixmap picture(QStringLiteral(":/pictures/") + name);
    Q_ASSERT(!picture.isNull());
    return picture;
}

} // namespace

QPixmap TypePicture(int typeIndex)
{
    static const std::array<const char*, 5> names = {"bolt.png", "bolt_socket.png", "nut.png",
                                                     "washer.png", "bolt_slot.png"};
    return LoadPicture(QString::fromLatin1(names.at(static_cast<std::size_t>(typeIndex))));
}

QPixmap SplashPicture()
{
    return LoadPicture(QStringLiteral("splash.png"));
}

QIcon ProgramIcon()
{
    return QIcon(LoadPicture(QStringLiteral("torvex.png")));
}

} // namespace ui
