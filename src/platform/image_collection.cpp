/*
 * Stores pictures in one pixel format and size, copies them onto surfaces, and finds picture files
 * whose names differ in case. Add converts and scales once, so Draw can read stored rows as QRgb
 * whatever the picture's first format was. Draw writes straight into surfaces with a matching
 * layout and leaves other formats to QPainter. LoadPicture resolves the path through
 * FindIgnoringCase before reading it.
 */
#include "platform/image_collection.h"

#include "platform/files/system_calls.h"
#include "platform/picture_file.h"

#include <QPainter>

#include <algorithm>
#include <cctype>
#include <sys/stat.h>

namespace platform {

namespace {

bool IsKey(QRgb pixel)
{
    return (pixel & 0x00FFFFFFu) == (KeyColour & 0x00FFFFFFu);
}

// In these formats a pixel is one QRgb, and an opaque colour has the same value in all three,
// premultiplied or not, so one copying loop serves them.
bool HasDirectPixels(const QImage& surface)
{
    switch (surface.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied: return true;
    default: return false;
    }
}

}  // namespace

void ImageCollection::Add(int position, const QString& key, const QImage& picture)
{
    // A null picture still gets an entry, which keeps the numbering of later images intact, but it
    // does not set Size.
    Entry entry{key, {}};
    if (!picture.isNull()) {
        if (Size.isEmpty())
            Size = picture.size();
        QImage image = picture.convertToFormat(QImage::Format_RGB32);
        if (image.size() != Size)
            image = image.scaled(Size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        entry.Picture = image;
    }
    // With three images, position 4 appends, and 0 or 9 is turned into 4.
    if (position < 1 || position > Count() + 1)
        position = Count() + 1;
    Entries.insert(Entries.begin() + (position - 1), std::move(entry));
}

void ImageCollection::Remove(int position)
{
    if (position < 1 || position > Count())
        return;
    Entries.erase(Entries.begin() + (position - 1));
    // Entries without a picture count here too: Size is kept until the last entry of either kind
    // is gone.
    if (Entries.empty())
        Size = QSize();
}

QImage ImageCollection::Image(int index) const
{
    if (index < 1 || index > Count())
        return {};
    return Entries[size_t(index - 1)].Picture;
}

void ImageCollection::Draw(int index, QImage& surface, int x, int y, DrawMode mode) const
{
    if (index < 1 || index > Count())
        return;
    const QImage& image = Entries[size_t(index - 1)].Picture;
    if (image.isNull() || surface.isNull())
        return;

    // A 16 by 16 image at (-4, 2) on a 100 by 100 surface leaves columns 0 to 11 and rows 2 to 17.
    const QRect target = QRect(QPoint(x, y), image.size()).intersected(surface.rect());
    if (target.isEmpty())
        return;

    if (!HasDirectPixels(surface)) {
        QImage source = image.copy(target.translated(-x, -y));
        if (mode == DrawMode::Keyed) {
            // RGB32 ignores alpha, so the copy needs a format with alpha before key pixels can be
            // made transparent; QPainter then leaves the surface unchanged there.
            source = source.convertToFormat(QImage::Format_ARGB32);
            for (int row = 0; row < source.height(); ++row) {
                auto* line = reinterpret_cast<QRgb*>(source.scanLine(row));
                for (int col = 0; col < source.width(); ++col)
                    if (IsKey(line[col]))
                        line[col] = 0;
            }
        }
        QPainter painter(&surface);
        painter.drawImage(target.topLeft(), source);
        return;
    }

    for (int row = target.top(); row <= target.bottom(); ++row) {
        // Surface coordinates less (x, y) give image coordinates: with x = -4 and target.left() =
        // 0, reading starts at image column 4.
        const auto* from = reinterpret_cast<const QRgb*>(image.constScanLine(row - y)) + (target.left() - x);
        auto* to = reinterpret_cast<QRgb*>(surface.scanLine(row)) + target.left();
        if (mode == DrawMode::Opaque) {
            std::copy(from, from + target.width(), to);
            continue;
        }
        for (int col = 0; col < target.width(); ++col)
            if (!IsKey(from[col]))
                to[col] = from[col] | 0xFF000000u;
    }
}

namespace {

bool Exists(const std::string& path)
{
    struct stat info {};
    return files::sys::Stat(path.c_str(), &info) == 0;
}

bool SameIgnoringCase(const std::string& a, const std::string& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

std::string FindIgnoringCase(const std::string& path)
{
    if (Exists(path))
        return path;

    // Walk the path one name at a time, taking each name as it is where it
    // exists and otherwise the first entry of its folder that differs only
    // in (ASCII) case.
    std::vector<std::string> names;
    // Empty names are dropped, so "a//b/" yields "a" and "b".
    for (size_t at = 0; at <= path.size();) {
        const size_t slash = std::min(path.find('/', at), path.size());
        if (slash > at)
            names.push_back(path.substr(at, slash - at));
        at = slash + 1;
    }
    std::string found = path.starts_with('/') ? "/" : "";
    for (size_t i = 0; i < names.size(); ++i) {
        // For "/Pics/A.BMP" stored as "/pics/a.bmp", found grows from "/" to "/pics", "/pics/" and
        // "/pics/a.bmp"; each step searches the folder already resolved.
        const std::string exact = found + names[i];
        if (Exists(exact)) {
            found = exact;
        } else {
            std::vector<std::string> entries;
            // The result can be ignored because a failed listing leaves entries empty, which ends
            // below as no match.
            files::sys::ListFolder(found.empty() ? "." : found.c_str(), entries);
            // Folder listings come in no fixed order; sorting makes the choice repeatable, with
            // "Data" taken before "data".
            std::sort(entries.begin(), entries.end());
            const auto match = std::find_if(entries.begin(), entries.end(), [&](const std::string& entry) {
                return SameIgnoringCase(entry, names[i]);
            });
            if (match == entries.end())
                return {};
            found += *match;
        }
        if (i + 1 < names.size())
            found += '/';
    }
    return found;
}

QImage LoadPicture(const std::string& path)
{
    const std::string found = FindIgnoringCase(path);
    if (found.empty())
        return {};
    return ReadPictureFile(found);
}

}  // namespace platform
