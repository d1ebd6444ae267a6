#include "platform/picture_file.h"

#include "platform/files/regular_file.h"

namespace platform {
namespace {
// Far beyond any picture the program shows; a larger file is not one of them.
constexpr size_t MaxPictureBytes = size_t(64) << 20;
}  // namespace

QImage ReadPictureFile(const std::string& path, const char* format)
{
    const auto bytes = files::ReadRegularFile(path, MaxPictureBytes);
    if (!bytes || bytes->empty())
        return {};
    QImage picture;
    picture.loadFromData(bytes->data(), int(bytes->size()), format);
    return picture;
}

}  // namespace platform
