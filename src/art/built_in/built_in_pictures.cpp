#include "art/built_in/built_in_pictures.h"

#include "art/raw_picture.h"

#include <QResource>

namespace art {
namespace {

// The resource is stored uncompressed, so its bytes lie in the program
// itself and the image shares them.
QImage BuiltIn(const QString& name)
{
    const QResource resource(QStringLiteral(":/built_in_pictures/") + name);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return {};
    return RawPicture(resource.data(), resource.size());
}

}  // namespace

QImage BuiltInSplashPicture()
{
    return BuiltIn(QStringLiteral("splash.raw"));
}

QImage BuiltInToolbarPicture()
{
    return BuiltIn(QStringLiteral("toolbar.raw"));
}

QImage BuiltInAppIcon()
{
    return BuiltIn(QStringLiteral("app_icon.raw"));
}

}  // namespace art
