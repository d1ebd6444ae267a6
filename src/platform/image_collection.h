#pragma once
// A collection of equally sized images, drawn onto a surface opaque or with a
// key colour left out, in the manner of the Windows image-list control:
// images are numbered from 1, and every image has the collection's size,
// which the first picture added to the empty collection sets. A picture of
// another size is stretched to it (nearest pixel, so the key colour stays
// exact).
#include <QImage>
#include <QRgb>
#include <QSize>
#include <QString>
#include <string>
#include <vector>

namespace platform {

// Red 255, green 0, blue 143: the colour a keyed drawing leaves out.
inline constexpr QRgb KeyColour = qRgb(255, 0, 143);

enum class DrawMode { Opaque, Keyed };

class ImageCollection {
public:
    int Count() const { return int(Entries.size()); }

    // Empty until a picture has been added; set again by the first picture
    // added after the last image was removed.
    QSize ImageSize() const { return Size; }

    // Puts picture at position (1 to Count() + 1; any other position appends)
    // and moves the images from there on up by one. A null picture (a file
    // that could not be read) takes its position and draws nothing.
    void Add(int position, const QString& key, const QImage& picture);

    // Removes the image at position (1 to Count()); any other position is
    // ignored.
    void Remove(int position);

    // Draws image index (1 to Count()) with its top-left corner at (x, y),
    // clipped to the surface. Keyed leaves out every pixel of exactly
    // KeyColour. An index outside the collection draws nothing.
    void Draw(int index, QImage& surface, int x, int y, DrawMode mode) const;

    // Image index as stored (Format_RGB32, the collection's size); a null
    // image for an index outside the collection.
    QImage Image(int index) const;

private:
    struct Entry {
        QString Key;  // never used to find an image: images go by position
        QImage Picture;
    };
    std::vector<Entry> Entries;
    QSize Size;
};

// The picture of the bitmap file at path, or a null image when the file is
// missing, is not a regular file or cannot be read. The folders and the file
// name are matched regardless of case (see FindIgnoringCase). The path is
// bytes, as the system names the file.
QImage LoadPicture(const std::string& path);

// path itself when it exists; otherwise the existing path whose folders and
// file name equal path's regardless of (ASCII) case (where several do, the
// first in byte order); empty when there is none.
std::string FindIgnoringCase(const std::string& path);

}  // namespace platform
