/*
 * Stores pictures in one size and pixel format, draws them clipped onto a surface, and finds and
 * loads picture files whatever the case of their names. Add converts and scales on the way in, so
 * Draw can work on 32-bit pixels row by row; a surface in another format goes through QPainter
 * instead. Positions count from 1 and the vector from 0, hence the subtraction wherever an entry
 * is reached.
 */
#include "platform/image_collection.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QStringList>

#include <algorithm>

namespace platform {

namespace {

// Only red, green and blue are compared; the alpha byte is masked off on both sides.
bool IsKey(QRgb pixel)
{
    return (pixel & 0x00FFFFFFu) == (KeyColour & 0x00FFFFFFu);
}

// These formats hold one QRgb per pixel, so Draw may write their scan lines directly. An opaque
// pixel has the same value in all three, premultiplied or not.
bool HasDirectPixels(const QImage& surface)
{
    switch (surface.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        return true;
    default:
        return false;
    }
}

}  // namespace

void ImageCollection::Add(int position, const QString& key, const QImage& picture)
{
    Entry entry{key, {}};
    if (!picture.isNull()) {
        // A null picture leaves Size alone, so the first readable one decides it. After a 32x32
        // picture, a 64x64 one is scaled down to 32x32.
        if (Size.isEmpty())
            Size = picture.size();
        QImage image = picture.convertToFormat(QImage::Format_RGB32);
        if (image.size() != Size)
            image = image.scaled(Size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        entry.Picture = image;
    }
    if (position < 1 || position > Count() + 1)
        position = Count() + 1;
    Entries.insert(Entries.begin() + (position - 1), std::move(entry));
}

void ImageCollection::Remove(int position)
{
    if (position < 1 || position > Count())
        return;
    Entries.erase(Entries.begin() + (position - 1));
    // Entries with null pictures count too: the size is kept until the last entry of either kind
    // has gone.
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

    // A 32x32 image at x = -8 on a surface 100 wide gives target columns 0 to 23; subtracting x
    // turns them into image columns 8 to 31.
    const QRect target = QRect(QPoint(x, y), image.size()).intersected(surface.rect());
    if (target.isEmpty())
        return;

    if (!HasDirectPixels(surface)) {
        QImage source = image.copy(target.translated(-x, -y));
        if (mode == DrawMode::Keyed) {
            // The stored format has no usable alpha, so key pixels are made fully transparent in
            // one that has; the painter then leaves the surface unchanged there.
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
        const auto* from = reinterpret_cast<const QRgb*>(image.constScanLine(row - y)) + (target.left() - x);
        auto* to = reinterpret_cast<QRgb*>(surface.scanLine(row)) + target.left();
        if (mode == DrawMode::Opaque) {
            std::copy(from, from + target.width(), to);
            continue;
        }
        // Alpha is forced to 255 so that the pixel is opaque on a surface with an alpha channel as
        // well.
        for (int col = 0; col < target.width(); ++col)
            if (!IsKey(from[col]))
                to[col] = from[col] | 0xFF000000u;
    }
}

QString FindIgnoringCase(const QString& path)
{
    if (QFileInfo::exists(path))
        return path;

    // Walk the path one name at a time, taking each name as it is where it
    // exists and otherwise the first entry of its folder that differs only
    // in case.
    const QStringList names = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // An absolute path is built up from the root; a relative one starts empty, and its first
    // folder is listed as the current one.
    QString found = path.startsWith(QLatin1Char('/')) ? QStringLiteral("/") : QString();
    for (const QString& name : names) {
        const QString exact = found + name;
        if (QFileInfo::exists(exact)) {
            found = exact;
        } else {
            const QDir folder(found.isEmpty() ? QStringLiteral(".") : found);
            const QStringList entries =
                folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
            const auto match = std::find_if(entries.begin(), entries.end(), [&](const QString& entry) {
                return entry.compare(name, Qt::CaseInsensitive) == 0;
            });
            if (match == entries.end())
                return {};
            found += *match;
        }
        // Compares addresses, not texts, to recognise the last name: in "a/a" the first "a" must
        // still get its separator.
        if (&name != &names.back())
            found += QLatin1Char('/');
    }
    return found;
}

QImage LoadPicture(const QString& path)
{
    const QString found = FindIgnoringCase(path);
    if (found.isEmpty() || !QFileInfo(found).isFile())
        return {};
    QImageReader reader(found);
    // The file's bytes decide the format, so a misleading suffix does no harm.
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

}  // namespace platform
